// The owned units and the formation: loading, queries and changes.
#include "game/battle/army/army_manager.h"

#include "engine/base/data.h"
#include "engine/base/random_draws.h"
#include "engine/base/strings.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/figures/animal_pool.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/master_manager.h"
#include "game/core/save/save_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/missions/mission_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/ui/ui_manager.h"

namespace game {

// Keeps the player's units grouped by kind, the ids in use, the battle formation and the queue of
// new animals, and hands changes to the save manager. Initialise loads all four and falls back on
// the starting army when there are no units. An `armyID` ties a unit to its formation record, so
// whatever adds or removes units must keep `army_` and `armyIDs_` in step. A kind with an empty
// list in `army_` is unlocked but has no units, which differs from a kind with no entry.
void Read(const Data& data, ArmyManager& manager) {
  data.Required("startingArmy", manager.startingArmy);
  data.Required("levelUpgradeMaterials", manager.levelUpgradeMaterials);
  data.Required("materialUpgradeStart", manager.materialUpgradeStart);
  data.Check(!manager.startingArmy.empty(), "a new player needs a unit");
}

void ArmyManager::Initialise() {
  // Both must start empty, because a new player's path loads neither, and GiveStartingArmy appends
  // to the formation.
  armyIDs_.clear();
  currentFormation_.clear();
  army_ = MasterManager::SaveManager().LoadTroopInventory();
  SaveArmy();
  LoadNewAnimalQueue();

  // An entry without units counts too, so a player who has only unlocked kinds is still a
  // returning one.
  const bool returning = !army_.empty();
  if (returning) {
    // Sorted once: inserted one by one, a repaired army, whose ids run downwards, would cost a copy of the list each.
    for (const UnitContainer& unit : GetAllUnits()) armyIDs_.push_back(unit.armyID);
    // GetNewID, AddArmyID and RestoreToArmy search or walk this list, and need it ascending and
    // without repeats.
    std::ranges::sort(armyIDs_);
    const auto repeats = std::ranges::unique(armyIDs_);
    armyIDs_.erase(repeats.begin(), repeats.end());
    currentFormation_ = MasterManager::SaveManager().LoadCurrentFormation();
    SaveFormation();
    UnlockMissedKinds();
  }
  // A repair can leave even a returning player with nothing to fight with.
  if (ArmySize() == 0) GiveStartingArmy();
}

void ArmyManager::LoadNewAnimalQueue() {
  newAnimalQueue_.clear();
  const std::string text = MasterManager::SaveManager().GetString(SavedStrings::NewAnimalQueue);
  if (text.empty()) return;
  for (const std::string& piece : Split(text, ',')) {
    // One bad piece doesn't cost the rest: "3,x,7" loads 3 and 7.
    if (const auto armyID = ParseInt(piece)) {
      newAnimalQueue_.push_back(*armyID);
    } else {
      Log::Error("[ArmyManager] Skipped \"{}\" in the new animal queue", piece);
    }
  }
}

// The reader skips a piece that is no id, but a text with none at all is no queue that the game writes.
bool ArmyManager::QueueTextReads(std::string_view text) {
  // Empty text passes because that is how an empty queue is saved. "4,x" passes as well, but "x"
  // does not.
  return text.empty() ||
         std::ranges::any_of(Split(text, ','), [](const std::string& piece) { return ParseInt(piece).has_value(); });
}

void ArmyManager::GiveStartingArmy() {
  armyIDs_.clear();
  for (UnitLoccationContainer record : startingArmy) {
    // `record` is a copy, so the configured starting army keeps its own ids.
    record.armyID = GetNewID();
    // Registered before the next round, or GetNewID would hand out the same id again. Three
    // records get 0, 1 and 2.
    AddArmyID(record.armyID);
    army_[record.unitID].push_back({record.unitRank, record.armyID, false});
    currentFormation_.push_back(record);
  }
  SaveFormation();
  SaveArmy();
}

void ArmyManager::UnlockMissedKinds() {
  const int levelIndex = MasterManager::LevelManager().CurrentCampaignLevelIndex();
  bool unlocked = false;
  for (const AnimalUnit& kind : MasterManager::AnimalsContainer().AllAnimals()) {
    // Strictly below: at level index 5, a kind unlocked at 4 is added and one unlocked at 5 is not
    // yet.
    const bool passed =
        kind.unlockCondition == AnimalUnlockConditions::Progression && kind.levelUnlockedAt < levelIndex;
    if (!passed || AnimalUnlocked(kind.id)) continue;
    army_[kind.id] = {};
    unlocked = true;
  }
  // Once for them all: each save writes the whole army out.
  if (unlocked) SaveArmy();
}

std::vector<int> ArmyManager::GetAllAnimalIDsInArmy() const {
  std::vector<int> ids;
  for (const auto& [unitID, units] : army_) {
    // Kinds that are unlocked but have no units are left out, so GetRandomUnlockedAnimal never
    // draws them.
    if (!units.empty()) ids.push_back(unitID);
  }
  return ids;
}

std::vector<UnitContainer> ArmyManager::GetAllUnits() const {
  std::vector<UnitContainer> all;
  for (const auto& kind : army_) all.insert(all.end(), kind.units.begin(), kind.units.end());
  // These are copies: changing one doesn't change the army.
  return all;
}

std::vector<UnitContainer> ArmyManager::GetUnits(int unitID) const {
  const auto* units = army_.Find(unitID);
  return units ? *units : std::vector<UnitContainer>{};
}

// Points into `army_`, so use the result before the army changes.
const std::vector<UnitContainer>* ArmyManager::FindOrComplain(int unitID) const {
  const auto* units = army_.Find(unitID);
  if (!units) Log::Error("{} has no entry in the army manager", unitID);
  return units;
}

int ArmyManager::GetAmountOwned(int unitID) const {
  const auto* units = FindOrComplain(unitID);
  // -1 means the kind has no entry, and 0 that it is unlocked with no units. A caller that adds
  // these up must tell them apart.
  return units ? static_cast<int>(units->size()) : -1;
}

int ArmyManager::GetAmountAvailable(int unitID) const {
  const auto* units = FindOrComplain(unitID);
  return units ? static_cast<int>(std::ranges::count(*units, false, &UnitContainer::onField)) : -1;
}

std::map<int, int> ArmyManager::GetAnimalsNeeded() const {
  std::map<int, int> counts;
  // Kinds without units appear here with 0, while the formation's counts below leave out kinds
  // that have no record.
  for (const auto& [unitID, units] : army_) counts[unitID] = static_cast<int>(units.size());
  return counts;
}

std::map<int, int> ArmyManager::GetAnimalsNeededInFormation() const {
  std::map<int, int> counts;
  for (const auto& record : currentFormation_) ++counts[record.unitID];
  return counts;
}

// The index is a position within the kind's list, and holds only until a unit of that kind is
// removed.
int ArmyManager::GetIndex(int unitID, int armyID) const {
  const auto* units = army_.Find(unitID);
  if (!units) return -1;
  const auto unit = std::ranges::find(*units, armyID, &UnitContainer::armyID);
  return unit == units->end() ? -1 : static_cast<int>(unit - units->begin());
}

std::optional<UnitContainer> ArmyManager::GetUnit(int armyID, int unitID) const {
  if (!AnimalUnlocked(unitID)) Log::Error("Army does not contain an animal with id {}", unitID);
  const int index = GetIndex(unitID, armyID);
  // A kind without an entry ends here too, since GetIndex gives -1 for it: the error above is
  // logged, but nothing is thrown.
  if (index < 0) return std::nullopt;
  return army_.Find(unitID)->at(index);
}

// Walks every kind, for callers that know only the `armyID`. Ids are shared out across all kinds,
// not per kind, so the first match is the unit.
std::optional<ArmyManager::OwnedUnit> ArmyManager::TryGetAnimalIDAndUnit(int armyID) const {
  for (const auto& [unitID, units] : army_) {
    const auto unit = std::ranges::find(units, armyID, &UnitContainer::armyID);
    if (unit != units.end()) return OwnedUnit{unitID, *unit};
  }
  return std::nullopt;
}

std::optional<int> ArmyManager::TryGetAnimalID(int armyID) const {
  const auto owned = TryGetAnimalIDAndUnit(armyID);
  return owned ? std::optional(owned->unitID) : std::nullopt;
}

const Material* ArmyManager::GetMaterialForRank(int rank) const {
  if (rank < materialUpgradeStart || levelUpgradeMaterials.empty()) return nullptr;
  // Ranks past the list keep its last material: with a start of 2 and three materials, rank 2
  // takes the first, and 4 and 9 both take the last. The check above keeps the subtraction from
  // going negative, which would wrap in the unsigned type.
  return &levelUpgradeMaterials[std::min<std::size_t>(rank - materialUpgradeStart, levelUpgradeMaterials.size() - 1)];
}

int ArmyManager::GetRandomUnlockedAnimal() const {
  const std::vector<int> kinds = GetAllAnimalIDsInArmy();
  if (kinds.size() == 1) return kinds.front();
  std::vector<int> deck;
  // Each kind goes in as many times as its weight, so one of weight 3 has three times the chance
  // of one of weight 1, however many units of either are owned.
  for (const int id : kinds) deck.insert(deck.end(), MasterManager::AnimalsContainer().GetRelativeProbability(id), id);
  return Pick(deck);
}

void ArmyManager::UnlockAnimal(int unitID) {
  // The guard also protects the units: the assignment below would replace the list of a kind
  // already there.
  if (AnimalUnlocked(unitID)) return Log::Error("Army alread contains {}", unitID);
  army_[unitID] = {};
  SaveArmy();
}

int ArmyManager::AddToArmy(int unitID, int rank, bool addToNewAnimals, bool addToMissionProgress, bool tryAddToPool) {
  const AnimalsContainer& catalogue = MasterManager::AnimalsContainer();
  if (!catalogue.FindAnimal(unitID)) {
    Log::Error("Attempted to add animal with id {} that does not exist", unitID);
    // An unknown kind is replaced rather than refused, so the caller still gets the id of a real
    // unit, though of another kind than it asked for.
    unitID = catalogue.GetIDFromEnum(Animals::Boar);
  }
  // Has to be asked before `army_[unitID]` below creates the entry, after which the kind would no
  // longer count as new.
  if (!AnimalUnlocked(unitID)) AnalyticsManager::AddToAnimalsUnlocked(1);

  const int armyID = GetNewID();
  AddArmyID(armyID);
  army_[unitID].push_back({rank, armyID, false});
  SaveArmy();

  if (addToMissionProgress) MasterManager::MissionManager().AddToMissionProgress(Missions::GetNewAnimals, 1);
  if (tryAddToPool) AnimalPool::Instance().TryAddToAnimalPool(unitID);
  if (addToNewAnimals) {
    newAnimalQueue_.push_back(armyID);
    SaveNewAnimalQueue();
  }
  MasterManager::SaveManager().RequestSave();
  return armyID;
}

void ArmyManager::RestoreToArmy(std::span<const UnitLoccationContainer> records) {
  if (records.empty()) return;
  // The ids are sorted, so one walk beside them finds every free one that a call of GetNewID each would.
  std::vector<int> fresh;
  auto held = armyIDs_.begin();
  // With 0, 2 and 5 held and three records to restore, this collects 1, 3 and 4. The units get
  // these new ids, not the ones in their records.
  for (int candidate = 0; std::ssize(fresh) < std::ssize(records); ++candidate) {
    while (held != armyIDs_.end() && *held < candidate) ++held;
    if (held == armyIDs_.end() || *held != candidate) fresh.push_back(candidate);
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Asked inside the loop, so two records of the same new kind count as one unlock: the first
    // creates the entry.
    if (!AnimalUnlocked(records[i].unitID)) AnalyticsManager::AddToAnimalsUnlocked(1);
    army_[records[i].unitID].push_back({records[i].unitRank, fresh[i], false});
  }
  const auto middle = armyIDs_.insert(armyIDs_.end(), fresh.begin(), fresh.end());
  // `fresh` was collected in ascending order, so both halves are sorted and a merge is enough to
  // restore the order that the searches need.
  std::ranges::inplace_merge(armyIDs_, middle);
  SaveArmy();
  MasterManager::SaveManager().RequestSave();
}

void ArmyManager::RemoveFromArmy(int unitID, int armyID) {
  // Besides skipping an unknown unit, this keeps `army_[unitID]` below from creating an entry,
  // which would unlock the kind.
  if (GetIndex(unitID, armyID) < 0) return;
  if (const auto group = MasterManager::BattleManager().GetFromCurrent(armyID)) group->Owner().SetActive(false);
  // A record that outlived its unit would be taken for damage, and repaired with a free copy.
  RemoveFromFormation(armyID);
  // The kind's list stays even when its last unit goes, so the kind remains unlocked.
  std::erase_if(army_[unitID], [armyID](const UnitContainer& unit) { return unit.armyID == armyID; });
  // Frees the id, which GetNewID may then give to another unit.
  std::erase(armyIDs_, armyID);
  SaveArmy();
}

void ArmyManager::SellAnimal(int unitID, int armyID) {
  // The unit must be owned: `value()` throws on an empty result, before any currency is added.
  const int rank = GetUnit(armyID, unitID).value().unitRank;
  SellAnimal(unitID, armyID, MasterManager::AnimalsContainer().GetSellValue(unitID, rank).value());
}

void ArmyManager::SellAnimal(int unitID, int armyID, const CurrencyAndType& sellValue) {
  MasterManager::InventoryManager().AddToCurrencies(sellValue.amount, sellValue.type);
  RemoveFromArmy(unitID, armyID);
  // After the removal, so that the button is updated from the units that remain.
  if (const auto& setUp = MasterManager::UIManager().battleFieldSetup) setUp->UpdateMergeAllButton();
  MasterManager::SaveManager().RequestSave();
}

void ArmyManager::AddArmyID(int armyID) {
  // Inserts in place to keep the list sorted, and ignores an id that is already there.
  const auto place = std::ranges::lower_bound(armyIDs_, armyID);
  if (place == armyIDs_.end() || *place != armyID) armyIDs_.insert(place, armyID);
}

// Gives the lowest free id: 2 when 0, 1 and 3 are held. It reserves nothing, so the id must be
// added before the next call, or that call returns it again.
int ArmyManager::GetNewID() const {
  int candidate = 0;
  while (std::ranges::binary_search(armyIDs_, candidate)) ++candidate;
  return candidate;
}

void ArmyManager::ModifyAvailable(int unitID, int armyID, bool inUse) {
  // A unit that isn't found is ignored. The flag changes in memory, and no save is made here.
  if (const int index = GetIndex(unitID, armyID); index >= 0) army_[unitID][index].onField = inUse;
}

void ArmyManager::ModifyAllAvailable(bool inUse) {
  for (auto& kind : army_) {
    for (UnitContainer& unit : kind.units) unit.onField = inUse;
  }
}

void ArmyManager::AddToFormation(const AnimalPrefabContainer& group) {
  // The group must already carry its record, as `value()` throws without one.
  AddToFormation(group.unitLoccationContainer.value());
}

void ArmyManager::AddToFormation(const UnitLoccationContainer& record) {
  // There is an earlier record when the set-up had to skip it.
  const auto earlier = std::ranges::find(currentFormation_, record.armyID, &UnitLoccationContainer::armyID);
  // Replacing an earlier record in its place keeps one record per unit, so
  // GetAnimalsNeededInFormation doesn't count it twice.
  if (earlier == currentFormation_.end()) {
    currentFormation_.push_back(record);
  } else {
    *earlier = record;
  }
  SaveFormation();
}

void ArmyManager::RemoveFromFormation(int armyID) {
  // `erase_if` returns how many it removed, so a unit that was not in the formation causes no
  // save.
  if (std::erase_if(currentFormation_, [armyID](const auto& record) { return record.armyID == armyID; })) {
    SaveFormation();
  }
}

void ArmyManager::RemoveFromFormation(const AnimalPrefabContainer& group) { RemoveFromFormation(group.ArmyID()); }

void ArmyManager::UpdateInFormation(int armyID, int newRank) {
  const auto record = std::ranges::find(currentFormation_, armyID, &UnitLoccationContainer::armyID);
  if (record == currentFormation_.end()) return;
  // Changes the formation's copy of the rank only. The unit in `army_` holds its own, which is not
  // touched here.
  record->unitRank = newRank;
  SaveFormation();
}

void ArmyManager::ClearNewAnimalQueue() {
  newAnimalQueue_.clear();
  SaveNewAnimalQueue();
}

void ArmyManager::RemoveLastFromNewAnimalQueue() {
  if (!newAnimalQueue_.empty()) newAnimalQueue_.pop_back();
}

void ArmyManager::SaveArmy() { MasterManager::SaveManager().SaveArmyValues(army_); }

void ArmyManager::SaveFormation() { MasterManager::SaveManager().SaveCurrentFormation(currentFormation_); }

void ArmyManager::SaveNewAnimalQueue() const {
  // Writes the form that LoadNewAnimalQueue splits: 4 and 7 become "4,7", and an empty queue
  // becomes empty text, which loads as no queue.
  MasterManager::SaveManager().SetString(SavedStrings::NewAnimalQueue,
                                         fmt::format("{}", fmt::join(newAnimalQueue_, ",")));
}

}  // namespace game
