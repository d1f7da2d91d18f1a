// Everything the player owns for battle: units, unlocked kinds, the formation, and the rules of merging.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "game/battle/army/army_table.h"
#include "game/prelude.h"

namespace game {

class AnimalPrefabContainer;
struct CurrencyAndType;

// Every change of the army or the formation is written to the save tables at once.
class ArmyManager : public Component {
 public:
  struct MergeableAnimalsData {
    UnitContainer animalA, animalB;
  };
  struct OwnedUnit {
    int unitID = -1;
    UnitContainer unit;
  };

  // A new player's army and where it stands.
  Formation startingArmy;
  // One for each rank from `materialUpgradeStart` on.
  std::vector<Material> levelUpgradeMaterials;
  int materialUpgradeStart = 0;

  void Initialise();

  // Queries.

  const ArmyTable& Army() const { return army_; }
  int ArmySize() const { return army_.UnitCount(); }
  int AmountInBarracks() const { return ArmySize() - static_cast<int>(currentFormation_.size()); }
  const Formation& CurrentFormation() const { return currentFormation_; }
  bool AnimalUnlocked(int unitID) const { return army_.Contains(unitID); }
  // The kinds with at least one unit.
  std::vector<int> GetAllAnimalIDsInArmy() const;
  std::vector<UnitContainer> GetAllUnits() const;
  // Empty for a locked kind.
  std::vector<UnitContainer> GetUnits(int unitID) const;
  // These two give -1 for a locked kind.
  int GetAmountOwned(int unitID) const;
  int GetAmountAvailable(int unitID) const;
  // Counts by unit id.
  std::map<int, int> GetAnimalsNeeded() const;
  std::map<int, int> GetAnimalsNeededInFormation() const;
  // -1 when absent.
  int GetIndex(int unitID, int armyID) const;
  std::optional<UnitContainer> GetUnit(int armyID, int unitID) const;
  std::optional<OwnedUnit> TryGetAnimalIDAndUnit(int armyID) const;
  std::optional<int> TryGetAnimalID(int armyID) const;
  bool DoesAnimalExistInArmy(int armyID) const { return TryGetAnimalID(armyID).has_value(); }
  // Null below the first upgraded rank.
  const Material* GetMaterialForRank(int rank) const;
  int GetRandomUnlockedAnimal() const;

  // Changes.

  void UnlockAnimal(int unitID);
  // Returns the new unit's army id.
  int AddToArmy(int unitID, int rank = 1, bool addToNewAnimals = true, bool addToMissionProgress = true,
                bool tryAddToPool = true);
  // Adds each kind at its rank under the lowest free ids, in order, with one save: a mended save may bring back
  // thousands at once. No mission, pool or new-toy queue hears of them.
  void RestoreToArmy(std::span<const UnitLoccationContainer> records);
  // Takes its formation record too, but leaves the battle's live lists to the caller.
  void RemoveFromArmy(int unitID, int armyID);
  // For the catalogue's value, or for the given one.
  void SellAnimal(int unitID, int armyID);
  void SellAnimal(int unitID, int armyID, const CurrencyAndType& sellValue);
  void AddArmyID(int armyID);
  // The lowest id that is not in use.
  int GetNewID() const;
  void ModifyAvailable(int unitID, int armyID, bool inUse);
  void ModifyAllAvailable(bool inUse);

  // The formation. Adding replaces an earlier record of the same unit.

  void AddToFormation(const AnimalPrefabContainer& group);
  void AddToFormation(const UnitLoccationContainer& record);
  void RemoveFromFormation(int armyID);
  void RemoveFromFormation(const AnimalPrefabContainer& group);
  void UpdateInFormation(int armyID, int newRank);

  // Army ids of new units that wait to be put on the grid, oldest first.

  std::vector<int> GetNewAnimalQueue() const { return newAnimalQueue_; }
  // Whether the saved queue's reader finds an id in the text (save/saved_value_rules.h).
  static bool QueueTextReads(std::string_view text);
  void ClearNewAnimalQueue();
  void RemoveLastFromNewAnimalQueue();

  // Merging. The base unit gains a rank and the merging unit leaves the army.

  bool AnimalsCanMerge(int unitID, int baseArmyID, int mergingArmyID) const;
  UnitContainer MergeAnimals(int unitID, int baseArmyID, int mergingArmyID, bool fromMergeAll = false);
  // Moves each kind's units on the field to the front of its list, so that they are paired first.
  std::vector<MergeableAnimalsData> GetMergeableAnimalSets();
  int GetMergeableCount() { return static_cast<int>(GetMergeableAnimalSets().size()); }
  int MergeAllAnimals();
  // Whether some kind has two units at the top rank, which merge no further.
  bool HoldsTopRankTwins() const;
  // Records the rank, and saves to the device, when it is the kind's highest yet.
  bool HasMergedUpToThisAnimalBefore(int unitID, int rank);

 private:
  void LoadNewAnimalQueue();
  void GiveStartingArmy();
  void UnlockMissedKinds();
  const std::vector<UnitContainer>* FindOrComplain(int unitID) const;
  void MergePair(const MergeableAnimalsData& pair);
  void SaveArmy();
  void SaveFormation();
  void SaveNewAnimalQueue() const;

  ArmyTable army_;
  Formation currentFormation_;
  std::vector<int> newAnimalQueue_;
  // Ascending.
  std::vector<int> armyIDs_;
};

void Read(const Data& data, ArmyManager& manager);

}  // namespace game
