// The catalogue's lookups and picks.
#include "game/battle/catalogue/animals_container.h"

#include "engine/base/assets.h"
#include "engine/base/random_draws.h"
#include "engine/base/sequences.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/portraits.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/core/master_manager.h"
#include "game/online/remote/remote_settings_manager.h"
#include "game/progression/levels/level_manager.h"

namespace game {
namespace {

// Keeps the unit kinds in one list and answers lookups and picks by id. Shipped reads the list
// once, each catalogue copies it, and Initialise derives the id tables by rarity and by kind.
// Picks gather candidate ids from those tables or from the coming levels, drop the locked ones
// where that matters, and end in PickOne, which falls back on the Boar. Lookups go through
// GetAnimalUnit, which logs an unknown id and returns null for its callers to turn into a neutral
// value.
template <class T>
std::vector<T> Column(const std::vector<AnimalUnit>& units, T AnimalUnit::*field) {
  std::vector<T> values;
  for (const AnimalUnit& unit : units) values.push_back(unit.*field);
  return values;
}

// Keeps the order of first appearance. The search is linear, which suits the short lists it is
// used for.
template <class T>
void AddOnce(std::vector<T>& list, T value) {
  if (!ArrayContains(list, value)) list.push_back(value);
}

}  // namespace

AnimalsContainer::AnimalsContainer() : animals_(Shipped()) { Initialise(); }

const std::vector<AnimalUnit>& AnimalsContainer::Shipped() {
  constexpr std::string_view kPath = "units/catalogue.json";
  return Assets::Keep<std::vector<AnimalUnit>>(kPath, [kPath] {
    return Assets::ReadInto(kPath, [](const Data& data) {
      std::vector<AnimalUnit> animals;
      for (const Data& name : data["animals"].Items()) {
        const AnimalUnit& unit = LoadAnimalUnit(name.As<std::string>());
        // Runs before the entry is added, so it compares with earlier ones only and blames the
        // second of two equal ids.
        name.Check(std::ranges::find(animals, unit.id, &AnimalUnit::id) == animals.end(),
                   "another entry has the same id");
        animals.push_back(unit);
      }
      // The picks fall back on the Boar, and the list of unlock locations begins with it.
      data.Check(std::ranges::count(animals, Animals::Boar, &AnimalUnit::animalEnum) > 0, "the Boar needs an entry");
      return animals;
    });
  });
}

// Clears first, so that a second call doesn't list ids twice. The constructor that takes a list
// doesn't call this: until its caller does, the picks find no candidates.
void AnimalsContainer::Initialise() {
  animalIDsByRarity_ = {};
  animalIDsByEnum_ = {};
  for (const AnimalUnit& unit : animals_) {
    // If two entries share a kind, the later one's id is kept here, while both stay in the rarity
    // lists.
    animalIDsByEnum_[unit.animalEnum] = unit.id;
    animalIDsByRarity_[unit.rarity].push_back(unit.id);
  }
}

std::vector<int> AnimalsContainer::GetAnimalIDs() const { return Column(animals_, &AnimalUnit::id); }

std::vector<LocIDs> AnimalsContainer::GetAnimalNames() const { return Column(animals_, &AnimalUnit::animalName); }

std::vector<Template> AnimalsContainer::GetAllAnimalPrefabs() const { return Column(animals_, &AnimalUnit::prefab); }

// The pointer leads into this catalogue's own list and is valid only as long as that list lives.
const AnimalUnit* AnimalsContainer::FindAnimal(int id) const {
  const auto found = std::ranges::find(animals_, id, &AnimalUnit::id);
  return found == animals_.end() ? nullptr : &*found;
}

const AnimalUnit* AnimalsContainer::GetAnimalUnit(int id) const {
  const AnimalUnit* unit = FindAnimal(id);
  if (!unit) Log::Error("There is no entry for {}", id);
  return unit;
}

std::optional<CurrencyAndType> AnimalsContainer::GetSellValue(int id, int rank) const {
  const AnimalUnit* unit = GetAnimalUnit(id);
  // Ranks start at 1, so rank 1 reads index 0. A rank outside 1 to 10 throws.
  return unit ? std::optional(unit->sellRewards.at(rank - 1)) : std::nullopt;
}

Texture AnimalsContainer::GetAnimalPortrait(int id, int rank) const {
  const AnimalUnit* unit = GetAnimalUnit(id);
  return unit ? UnitPortrait(*unit, rank) : Texture{};
}

// Works on its own copy of the ids, so the tables that callers pass in stay whole.
std::vector<int> AnimalsContainer::Unlocked(std::vector<int> ids, bool includeStoreOnly) const {
  std::erase_if(ids, [&](int id) {
    // Kinds from card packs stay in even while locked, if the caller allows them.
    if (includeStoreOnly && GetUnlockCondition(id) == AnimalUnlockConditions::CardPacks) return false;
    return !MasterManager::ArmyManager().AnimalUnlocked(id);
  });
  return ids;
}

int AnimalsContainer::PickOne(const std::vector<int>& ids) const {
  return ids.empty() ? GetIDFromEnum(Animals::Boar) : Pick(ids);
}

int AnimalsContainer::GetUnlockedAnimalOfRarity(AnimalRarity rarity, bool includeStoreOnly) const {
  const auto ids = Unlocked(animalIDsByRarity_[rarity], includeStoreOnly);
  if (!ids.empty()) return PickOne(ids);
  Log::Info(
      "An animal of Rarity {} was attempted to be chosen but none have been unlocked, using normal rarity instead",
      EnumName(rarity));
  // The fallback takes unlocked kinds only, whatever includeStoreOnly says. If no Normal kind is
  // unlocked either, PickOne gives the Boar.
  return PickOne(Unlocked(animalIDsByRarity_[AnimalRarity::Normal], false));
}

std::vector<int> AnimalsContainer::UpcomingUnlocks(int levelLookAhead) const {
  const LevelManager& levels = MasterManager::LevelManager();
  std::vector<int> ids;
  // Starts with the current level itself: at index 7 a look-ahead of 3 covers levels 7, 8 and 9.
  for (int ahead = 0; ahead < levelLookAhead; ++ahead) {
    const auto level = levels.GetLevelByLevelId(levels.GetCurrentCampaignLevel().levelIndex + ahead);
    // Past the last level there is nothing more to find.
    if (!level) break;
    if (level->unlocksAnimal) AddOnce(ids, GetIDFromEnum(level->animalUnlockable));
  }
  return ids;
}

int AnimalsContainer::GetMenuAnimal(bool isPlayer, float chanceToGetToBeUnlockedAnimal, int levelLookAhead) const {
  if (!isPlayer && Random().Value() > chanceToGetToBeUnlockedAnimal) {
    // With no unlock ahead, the enemy is picked from the unlocked kinds below, as the player's is.
    if (const auto upcoming = UpcomingUnlocks(levelLookAhead); !upcoming.empty()) return PickOne(upcoming);
  }
  std::vector<int> all;
  // Pools the rarities into one list, so rarity itself plays no part in the pick.
  for (const auto& ids : animalIDsByRarity_.values) all.insert(all.end(), ids.begin(), ids.end());
  return PickOne(Unlocked(all, false));
}

std::vector<AnimalsContainer::UnlockLocation> AnimalsContainer::GetAllAnimalUnlockLocations() const {
  std::vector<UnlockLocation> locations;
  // First among equals, so that the first card bought is the toy that the first level unlocked.
  if (const AnimalUnit* boar = GetAnimalUnit(GetIDFromEnum(Animals::Boar))) locations.push_back({0, boar->id});
  for (const AnimalUnit& unit : animals_) {
    if (unit.unlockCondition == AnimalUnlockConditions::Progression) {
      locations.push_back({unit.levelUnlockedAt, unit.id});
    }
  }
  // The sort must be stable: kinds that unlock at the same level stay in catalogue order, and the
  // Boar stays ahead of others at level 0.
  std::ranges::stable_sort(locations, {}, &UnlockLocation::level);
  return locations;
}

std::vector<const AnimalUnit*> AnimalsContainer::GetNewAnimals() const {
  std::vector<const AnimalUnit*> units;
  // Without the setting the list is empty, and so is the result.
  for (const int id : RemoteSettingsManager::GetCompositeValues("NewStoreAnimalsList").value_or(std::vector<int>{})) {
    // A negative id is an empty place in the list, as all are by default.
    if (id < 0) continue;
    // An unknown id is logged and left out, and a repeated one is shown once, at its first place.
    if (const AnimalUnit* unit = GetAnimalUnit(id)) AddOnce(units, unit);
  }
  return units;
}

Ref<AnimalPrefabContainer> AnimalsContainer::InstantiateAnimal(int id, const Ref<SceneObject>& parent) const {
  const Template source = GetAnimalPrefab(id);
  // An unknown id has been logged by now and has no template to build from.
  if (!source) return {};
  const auto group = Instantiate(source, parent).Get<AnimalPrefabContainer>();
  group->Initialise(id, false);
  return group;
}

}  // namespace game
