// A defending army as it is published.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/battle/army/unit_container.h"
#include "game/prelude.h"

namespace game {

struct PvpArmyPacket {
  Formation formation;
  Vec2i gridSize{0, 0};

  std::string ToJson() const;
  // None for a text of any other shape, and then `why` gets the reader's reason.
  static std::optional<PvpArmyPacket> FromJson(std::string_view text, std::string* why = nullptr);
  // Whether a battle can be set up against it. It comes from another player, so nothing about it is taken on trust.
  bool IsPlayable() const;

  bool operator==(const PvpArmyPacket&) const = default;
};

// The shipped rivals' armies are read by this and then finished; another player's goes through FromJson, which lets a
// key it does not know pass.
void Read(const Data& data, PvpArmyPacket& packet);

}  // namespace game
