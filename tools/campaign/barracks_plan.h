// How the bot gets its best toys out of the barracks and onto the grid.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "playtest/player.h"

namespace campaign {

struct Swap {
  int armyID = -1;
  // Grid cells whose units make way for it.
  std::vector<engine::Vec2i> vacate;
};

// The swap that adds most to the army on the grid; none when no swap is worth the trouble.
std::optional<Swap> BestSwap();
// The barracks must be open.
void CarryOut(playtest::Player& player, const Swap& swap);

}  // namespace campaign
