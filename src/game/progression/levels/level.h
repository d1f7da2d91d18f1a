// One battle: its enemy army, grid, rewards, boss and unlock.
#pragma once

#include <vector>

#include "game/battle/army/unit_container.h"
#include "game/battle/catalogue/animal_enums.h"
#include "game/progression/levels/areas.h"
#include "game/progression/wallet/currency.h"

namespace game {

enum class LocIDs;

// Columns and rows. No level's grid is larger, which bounds a published army and a saved formation.
inline constexpr Vec2i kLargestGrid{7, 5};

// A value: keep a copy of a level that must outlive the campaign's move to its next list.
struct Level {
  // From 0. Each challenge numbers its own series.
  int levelIndex = 0;
  Areas environmentArea = Areas::Bedroom;
  // The colour variant of the stage tile.
  int paletteIndex = 0;
  // Columns and rows.
  Vec2i levelGridSize{5, 3};
  std::vector<UnitLoccationContainer> levelUnits;
  bool hasBoss = false;
  LocIDs bossName{};
  int baseCoinReward = 0;
  EnumArray<Currency, int> currencyRewards;
  EnumArray<ChestTypes, int> chestRewards;
  bool unlocksAnimal = false;
  Animals animalUnlockable{};
  // The progress strip shows this level's rewards.
  bool advertiseRewards = false;
  float healthMultiplier = 1;
  float damageMultiplier = 1;
  ChallengeLevel challengeLevel = ChallengeLevel::None;
  // Between the front rows of the two grids; only challenges use it.
  float gridDistanceFromPlayer = 3;

  // Negative, zero or positive as `x` comes before, with or after `y`.
  static int Compare(const Level& x, const Level& y) { return x.levelIndex - y.levelIndex; }
  // With the A/B multiplier applied.
  int ActualBaseCoinReward() const;
};

}  // namespace game
