// A run of consecutive levels: one stage of the campaign, or the series of one challenge.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "game/progression/levels/level.h"

namespace game {

struct AnimalUnit;

// Catalogue entries with their ranks.
using BossAnimals = std::vector<std::pair<const AnimalUnit*, int>>;
// Counts by unit id and whether the unit is a boss.
using AnimalsNeeded = std::map<std::pair<int, bool>, int>;
// Adds the level's enemies to `counts`, and raises `most` wherever that passes it.
void CountAnimalsNeeded(const Level& level, AnimalsNeeded& counts, AnimalsNeeded& most);

struct LevelContainer {
  LocIDs levelName{};
  std::vector<Level> levels;
  // The list's position in the campaign; written when it is loaded.
  int CurrentIndex = 0;

  int NumberOfLevels() const { return static_cast<int>(levels.size()); }
  // None when no level has that index.
  const Level* GetLevel(int index) const;
  bool ContainsIndex(int index) const { return GetLevel(index) != nullptr; }
  // The level's position in `levels`, or -1.
  int GetArrayIndex(int levelIndex) const;
  // Both are -1 for an empty list.
  int GetFirstIndex() const;
  int GetFinalIndex() const;
  int GetNextIndex() const { return GetFinalIndex() + 1; }
  std::vector<int> GetIndexesSorted() const;

  bool HasAnimalUnlock() const;
  // Of the first unlock; Normal when there is none.
  AnimalRarity AnimalUnlockRarity() const;
  EnumArray<Currency, int> GetTotalCurrencyRewards() const;
  EnumArray<ChestTypes, int> GetTotalChestRewards() const;
  BossAnimals GetBossAnimals(int levelIndex) const;
};

// The format is described in assets/levels/index.json.
void Read(const Data& data, LevelContainer& container);

}  // namespace game
