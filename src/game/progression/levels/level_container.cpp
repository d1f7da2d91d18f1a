// A run of consecutive levels: one stage of the campaign, or the series of one challenge.
#include "game/progression/levels/level_container.h"

#include "engine/base/data.h"
#include "engine/base/strings.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/ui/localisation/loc_ids.h"

namespace game {
namespace {

// A kind's name, its rank, and a "!" for a boss: "Boar2", "Deer1!".
UnitLoccationContainer ReadUnit(const Data& row, std::string_view cell) {
  // "Deer1!" loses its mark first, then splits at position 4 into the kind "Deer" and the rank 1.
  UnitLoccationContainer unit;
  unit.isBoss = cell.ends_with('!');
  if (unit.isBoss) cell.remove_suffix(1);
  // Without a digit the search gives npos, on which substr would throw. Capped to the cell's
  // length, it leaves an empty rank instead, and a rank that cannot be parsed becomes 0 and is
  // refused below.
  const std::size_t digits = std::min(cell.find_first_of("0123456789"), cell.size());
  const auto kind = ParseEnum<Animals>(cell.substr(0, digits));
  unit.unitRank = ParseInt(cell.substr(digits)).value_or(0);
  // Worded only on a refusal: the campaign has thousands of cells.
  const auto refusal = [cell] { return fmt::format("\"{}\" is not a unit kind followed by a rank", cell); };
  if (!kind) row.FailNotAmong(cell.substr(0, digits), EnumNames<Animals>(), refusal());
  if (unit.unitRank < 1 || unit.unitRank > Global::maxRank) row.Fail(refusal());
  unit.unitID = static_cast<int>(*kind);
  return unit;
}

// Each string is a row and each word a column: "Boar2 . Deer1" as the first row puts units on (0,
// 0) and (2, 0). The grid size must already be read.
void ReadArmy(const Data& army, Level& level) {
  Vec2i tile{0, 0};
  for (const Data& row : army.Items()) {
    tile.x = 0;
    for (const std::string& cell : Split(row.As<std::string>(), ' ')) {
      // Extra spaces make empty pieces, which must not count as columns, so rows can be lined up
      // by eye. A "." does take up a column.
      if (cell.empty()) continue;
      if (cell != ".") {
        auto& unit = level.levelUnits.emplace_back(ReadUnit(row, cell));
        unit.pivotTile = tile;
        // The unit is already in the list, so its own position is the size less one.
        unit.armyID = static_cast<int>(level.levelUnits.size()) - 1;
      }
      ++tile.x;
    }
    // After the loop tile.x is the number of cells, not the last column, so a full row equals the
    // grid's width. Shorter rows pass and leave the rest empty.
    row.Check(tile.x <= level.levelGridSize.x, "wider than the grid");
    ++tile.y;
  }
  army.Check(tile.y <= level.levelGridSize.y, "deeper than the grid");
  army.Check(!level.levelUnits.empty(), "a level needs an enemy");
}

// The level arrives as a copy of the list's common settings, so a grid given here replaces the
// list's for this level alone.
void ReadLevel(const Data& data, Level& level) {
  data.Optional("grid", level.levelGridSize);
  // Clamping changes a size only if one of its sides is out of range: 8 by 5 becomes 7 by 5,
  // differs and is refused.
  data.Check(level.levelGridSize == glm::clamp(level.levelGridSize, Vec2i(1), kLargestGrid),
             fmt::format("the grid must be from 1 by 1 to {} by {}", kLargestGrid.x, kLargestGrid.y));
  ReadArmy(data["army"], level);
  level.hasBoss = data.Has("boss");
  data.Optional("boss", level.bossName);
  data.Check(level.hasBoss == std::ranges::any_of(level.levelUnits, &UnitLoccationContainer::isBoss),
             "a boss needs both a name and a unit");
  data.Required("coins", level.baseCoinReward);
  data.Optional("gems", level.currencyRewards[Currency::Gems]);
  data.Optional("basicChests", level.chestRewards[ChestTypes::BasicChest]);
  data.Optional("epicChests", level.chestRewards[ChestTypes::EpicChest]);
  level.unlocksAnimal = data.Has("unlocks");
  data.Optional("unlocks", level.animalUnlockable);
  // A chest entry advertises the level unless "advertise" itself says otherwise; gems or an unlock
  // alone do not.
  level.advertiseRewards = data.Get("advertise", data.Has("basicChests") || data.Has("epicChests"));
  data.Optional("health", level.healthMultiplier);
  data.Optional("damage", level.damageMultiplier);
  data.Check(level.healthMultiplier > 0 && level.damageMultiplier > 0, "multipliers must be above 0");
}

}  // namespace

void Read(const Data& data, LevelContainer& container) {
  data.Required("name", container.levelName);
  // A template for every level of the list. With a first index of 11, three levels get 11, 12 and
  // 13, so the indexes in a list have no gaps or duplicates.
  Level common;
  data.Optional("firstIndex", common.levelIndex);
  data.Optional("area", common.environmentArea);
  data.Optional("palette", common.paletteIndex);
  data.Optional("challenge", common.challengeLevel);
  data.Optional("gridDistance", common.gridDistanceFromPlayer);
  data.Required("grid", common.levelGridSize);
  for (const Data& level : data["levels"].Items()) {
    // The template is copied before the level is read, so one level's own settings do not carry
    // over to the next.
    ReadLevel(level, container.levels.emplace_back(common));
    ++common.levelIndex;
  }
  data.Check(!container.levels.empty(), "a list needs a level");
}

const Level* LevelContainer::GetLevel(int index) const {
  // The argument is a level index, not a position: in a list that starts at 11, index 12 is
  // levels[1]. The pointer leads into this list and lives no longer than it.
  const int position = GetArrayIndex(index);
  return position < 0 ? nullptr : &levels[position];
}

int LevelContainer::GetArrayIndex(int levelIndex) const {
  const auto found = std::ranges::find(levels, levelIndex, &Level::levelIndex);
  return found == levels.end() ? -1 : static_cast<int>(found - levels.begin());
}

int LevelContainer::GetFirstIndex() const { return levels.empty() ? -1 : GetIndexesSorted().front(); }

int LevelContainer::GetFinalIndex() const { return levels.empty() ? -1 : GetIndexesSorted().back(); }

std::vector<int> LevelContainer::GetIndexesSorted() const {
  std::vector<int> indexes;
  for (const Level& level : levels) indexes.push_back(level.levelIndex);
  std::ranges::sort(indexes);
  return indexes;
}

bool LevelContainer::HasAnimalUnlock() const { return std::ranges::any_of(levels, &Level::unlocksAnimal); }

AnimalRarity LevelContainer::AnimalUnlockRarity() const {
  const auto unlocking = std::ranges::find_if(levels, &Level::unlocksAnimal);
  if (unlocking == levels.end()) return AnimalRarity::Normal;
  const auto& catalogue = MasterManager::AnimalsContainer();
  return catalogue.GetAnimalRarity(catalogue.GetIDFromEnum(unlocking->animalUnlockable));
}

EnumArray<Currency, int> LevelContainer::GetTotalCurrencyRewards() const {
  EnumArray<Currency, int> total;
  for (const Level& level : levels) {
    // Coins can come from two places, the base reward and the level's currency rewards, and both
    // are added. The base is taken without the A/B multiplier.
    total[Currency::Coins] += level.baseCoinReward;
    for (const Currency currency : EnumValues<Currency>()) total[currency] += level.currencyRewards[currency];
  }
  return total;
}

EnumArray<ChestTypes, int> LevelContainer::GetTotalChestRewards() const {
  EnumArray<ChestTypes, int> total;
  for (const Level& level : levels) {
    for (const ChestTypes type : EnumValues<ChestTypes>()) total[type] += level.chestRewards[type];
  }
  return total;
}

void CountAnimalsNeeded(const Level& level, AnimalsNeeded& counts, AnimalsNeeded& most) {
  for (const auto& unit : level.levelUnits) {
    const std::pair key{unit.unitID, unit.isBoss};
    // The running count rises with each unit, and `most` follows only once it is passed: a count
    // of 3 leaves a 5 alone. Callers decide by the life of `counts` whether a level or a whole
    // series is measured. Bosses have keys of their own.
    most[key] = std::max(most[key], ++counts[key]);
  }
}

BossAnimals LevelContainer::GetBossAnimals(int levelIndex) const {
  BossAnimals bosses;
  if (const Level* level = GetLevel(levelIndex)) {
    for (const auto& unit : level->levelUnits) {
      if (unit.isBoss) bosses.emplace_back(MasterManager::AnimalsContainer().GetAnimalUnit(unit.unitID), unit.unitRank);
    }
  }
  return bosses;
}

}  // namespace game
