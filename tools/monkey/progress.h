// What a player would miss after a restart: the coins, the gems, the level, the army and where it stands, and the
// purchases paid for whose goods are still to come.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace monkey {

struct Progress {
  // Kind, army id and rank of each owned unit, sorted.
  using Unit = std::tuple<int, int, int>;

  // Army id and pivot tile of each unit on the field, sorted.
  using Place = std::tuple<int, int, int>;

  int coins = 0, gems = 0, level = 0;
  std::vector<Unit> army;
  std::vector<Place> formation;
  // The record of purchases paid for and not yet delivered, as "transaction:product", sorted. A start delivers what
  // a save holds.
  std::vector<std::string> paid;

  bool operator==(const Progress&) const = default;

  // One line, which FromText reads back.
  std::string Text() const;
  static std::optional<Progress> FromText(std::string_view text);
  // How `kept` differs from `shown`, such as "coins 120 -> 80, army without 2:5:3, field without 5@1,0"; empty when
  // they agree.
  static std::string Differences(const Progress& shown, const Progress& kept);
};

// The running game's; none until it has loaded.
std::optional<Progress> ProgressInGame();
// None when there is no save that reads.
std::optional<Progress> SaveOnDisk(const std::filesystem::path& profile);

}  // namespace monkey
