// What a player would miss after a restart: the coins, the gems, the level, the army and where it stands, the chests,
// the spins of the prize wheel, the purchases paid for whose goods are still to come, and every other saved value.
#pragma once

#include <filesystem>
#include <map>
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
  using Values = std::map<std::string, std::string, std::less<>>;

  int coins = 0, gems = 0, level = 0;
  std::vector<Unit> army;
  std::vector<Place> formation;
  // The record of purchases paid for and not yet delivered, as "transaction:product", sorted. A start delivers what
  // a save holds.
  std::vector<std::string> paid;
  // As the wallet and the wheel hold them, for a count that its owner changed and never stored.
  int basicChests = 0, epicChests = 0, spins = 0;
  // Every other value of the save, as JSON text by key: the saved-values store over the plain preferences, less those
  // above and kMovesOnItsOwn. A value that a getter took as its default while absent reads kMayBeAbsent before its
  // text, since a save may lack it: the key reads as the same default again.
  Values values;

  bool operator==(const Progress&) const = default;
  // Whether the two hold the same, a default taken meeting its absence.
  bool Holds(const Progress& other) const;
  // Without the values in kRenewedAtStart.
  Progress Unrenewed() const;
  // Without the values that `save` lacks: a start fills in what its save never held, such as a first roll or answer.
  Progress HeldIn(const Progress& save) const;

  // One line, which FromText reads back.
  std::string Text() const;
  static std::optional<Progress> FromText(std::string_view text);
  // How `kept` differs from `shown`, such as "coins 120 -> 80, army without 2:5:3, field without 5@1,0"; empty when
  // they agree.
  static std::string Differences(const Progress& shown, const Progress& kept);
};

// Values that change with no move of the player's, and that no save need keep: when the store was last written.
inline constexpr std::string_view kMovesOnItsOwn[] = {"LastTimeSaved"};
inline constexpr char kMayBeAbsent = '~';
// Values that a start renews once their time has come, however long ago that was: the day's missions and their count
// unseen, the idle stores, the store's free-coin ads, and each challenge's tries and level (an entry that begins with
// '_' ends a key); and every wait, a value that reads as a date, which a start also moves when the clock was set back.
// A start is held to the rest; play, kills and quits to all.
inline constexpr std::string_view kRenewedAtStart[] = {"DailyMissions",      "UnviewedMissions", "CurrentCoinCoffiers",
                                                       "CurrentGemCoffiers", "StoreAdsWatched",  "_timesAttempted",
                                                       "_currentIndex"};

// The running game's; none until it has loaded.
std::optional<Progress> ProgressInGame();
// None when there is no save that reads.
std::optional<Progress> SaveOnDisk(const std::filesystem::path& profile);

}  // namespace monkey
