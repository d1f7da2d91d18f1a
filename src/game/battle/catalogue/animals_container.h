// The catalogue of unit kinds, and the rules for picking one.
#pragma once

#include <memory>

#include "game/battle/catalogue/animal_unit.h"

namespace engine {
class Texture;
}

namespace game {

class AnimalPrefabContainer;

class AnimalsContainer {
 public:
  struct UnlockLocation {
    int level = 0;
    int unitID = 0;

    bool operator==(const UnlockLocation&) const = default;
  };

  // With the entries that assets/units/catalogue.json lists.
  AnimalsContainer();
  // Those entries, read once a run: the start's check and the game's catalogue share the reading.
  static const std::vector<AnimalUnit>& Shipped();
  explicit AnimalsContainer(std::vector<AnimalUnit> animals) : animals_(std::move(animals)) {}

  // Builds the tables by rarity and by kind.
  void Initialise();

  const std::vector<AnimalUnit>& AllAnimals() const { return animals_; }
  std::vector<int> GetAnimalIDs() const;
  std::vector<LocIDs> GetAnimalNames() const;
  std::vector<Template> GetAllAnimalPrefabs() const;
  std::vector<Template> GetAllBossPrefabs() const { return GetAllAnimalPrefabs(); }
  // Null, without a log line, for an unknown id.
  const AnimalUnit* FindAnimal(int id) const;
  // 0 for a kind without an entry.
  int GetIDFromEnum(Animals kind) const { return animalIDsByEnum_[kind]; }

  // For an unknown id these log an error and give a neutral value.
  const AnimalUnit* GetAnimalUnit(int id) const;
  Template GetAnimalPrefab(int id) const { return Field(id, &AnimalUnit::prefab); }
  Template GetBossPrefab(int id) const { return GetAnimalPrefab(id); }
  AnimalTypes GetAnimalType(int id) const { return Field(id, &AnimalUnit::animalType); }
  int GetAnimalBlendIndex(int id) const { return Field(id, &AnimalUnit::blendIndex); }
  int GetPerkUnlockRank(int id) const { return Field(id, &AnimalUnit::rankPerkUnlockedAt); }
  AnimalUnlockConditions GetUnlockCondition(int id) const { return Field(id, &AnimalUnit::unlockCondition); }
  AnimalWeights GetWeightClass(int id) const { return Field(id, &AnimalUnit::weight); }
  int GetRelativeProbability(int id) const { return Field(id, &AnimalUnit::relativeProbability, -1); }
  LocIDs GetAnimalName(int id) const { return Field(id, &AnimalUnit::animalName); }
  LocIDs GetAnimalName(Animals kind) const { return GetAnimalName(GetIDFromEnum(kind)); }
  LocIDs GetAnimalStoreDescription(int id) const { return GetAnimalName(id); }
  AnimalRarity GetAnimalRarity(int id) const { return Field(id, &AnimalUnit::rarity); }
  Animals GetEnum(int id) const { return Field(id, &AnimalUnit::animalEnum); }
  std::string GetAnimalSound(int id) const { return Field(id, &AnimalUnit::animalSound); }
  std::vector<LocIDs> GetBossNames(int id) const { return Field(id, &AnimalUnit::bossNames); }
  std::optional<CurrencyAndType> GetSellValue(int id, int rank) const;
  // Ready for Image::texture.
  Texture GetAnimalPortrait(int id, int rank = 1) const;

  // Falls back on Normal when none of the rarity is unlocked. Both picks give the Boar when nothing is unlocked at all.
  int GetUnlockedAnimalOfRarity(AnimalRarity rarity, bool includeStoreOnly = false) const;
  // An enemy may be a kind that one of the next levels unlocks.
  int GetMenuAnimal(bool isPlayer, float chanceToGetToBeUnlockedAnimal, int levelLookAhead) const;
  // The campaign's unlocks, by level.
  std::vector<UnlockLocation> GetAllAnimalUnlockLocations() const;
  // The kinds that the remote settings feature in the store.
  std::vector<const AnimalUnit*> GetNewAnimals() const;

  // A fresh, initialised unit outside the pool, which the caller resets and in the end destroys.
  Ref<AnimalPrefabContainer> InstantiateAnimal(int id, const Ref<SceneObject>& parent = {}) const;

 private:
  template <class T>
  T Field(int id, T AnimalUnit::*field, T neutral = {}) const {
    const AnimalUnit* unit = GetAnimalUnit(id);
    return unit ? unit->*field : neutral;
  }
  std::vector<int> Unlocked(std::vector<int> ids, bool includeStoreOnly) const;
  std::vector<int> UpcomingUnlocks(int levelLookAhead) const;
  int PickOne(const std::vector<int>& ids) const;

  std::vector<AnimalUnit> animals_;
  EnumArray<AnimalRarity, std::vector<int>> animalIDsByRarity_;
  EnumArray<Animals, int> animalIDsByEnum_;
};

}  // namespace game
