// The army's rules of merging: one pair, or every pair at once.
#include "game/art/sound_names.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/core/save/save_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/missions/mission_manager.h"
#include "game/screens/cards/ui_toy_preview.h"
#include "game/screens/hud/flyout_manager.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"

namespace game {

// Merging turns two units of one kind and rank into one unit a rank higher, singly through
// MergeAnimals or for the whole army through MergeAllAnimals. The latter collects its pairs with
// GetMergeableAnimalSets and passes each to MergePair, which calls MergeAnimals and then brings
// the figures on the field into line. MergeAnimals itself changes the army, the formation and the
// saved records, but no figures. The pairs hold copies of the units, so they stay readable while
// the army's own lists change.
bool ArmyManager::AnimalsCanMerge(int unitID, int baseArmyID, int mergingArmyID) const {
  const auto base = GetUnit(baseArmyID, unitID), merging = GetUnit(mergingArmyID, unitID);
  if (!base || !merging) {
    Log::Error(
        "[ArmyManager] Merge failed: One or both animals of id: {} do not exist in army: (Army indexes base: {} "
        "merging: {}",
        unitID, baseArmyID, mergingArmyID);
    return false;
  }
  return baseArmyID != mergingArmyID && base->unitRank != Global::maxRank && base->unitRank == merging->unitRank;
}

// Both units must exist under `unitID`, because value() throws on an empty optional. The two ids
// must also differ, which AnimalsCanMerge tests and this method does not. A refused merge returns
// the base unit with its rank unchanged.
UnitContainer ArmyManager::MergeAnimals(int unitID, int baseArmyID, int mergingArmyID, bool fromMergeAll) {
  UnitContainer base = GetUnit(baseArmyID, unitID).value();
  if (base.unitRank != GetUnit(mergingArmyID, unitID).value().unitRank) {
    Log::Error("Attempting to merge 2 units that are not the same rank");
    return base;
  }
  if (base.unitRank == Global::maxRank) {
    Log::Error("The unit attempting to be merged is max rank");
    return base;
  }

  // The formation follows at once, since a first merge to this rank saves to the device below.
  ++base.unitRank;
  // `base` is a copy, so the new rank has to be written back. Its index is looked up before the
  // merging unit is removed.
  army_[unitID].at(GetIndex(unitID, baseArmyID)) = base;
  UpdateInFormation(baseArmyID, base.unitRank);
  RemoveFromArmy(unitID, mergingArmyID);

  AnalyticsManager::SendGameAnalyticEvent(fmt::format(
      "animal_merged:Level_{}:{}:{}:{}", MasterManager::LevelManager().CurrentCampaignLevelIndex(),
      EnumName(MasterManager::AnimalsContainer().GetEnum(unitID)), base.unitRank, fromMergeAll ? "True" : "False"));
  MasterManager::MissionManager().AddToMissionProgress(Missions::LevelUpAnimals, 1);
  const UIManager& screens = MasterManager::UIManager();
  if (screens.battleFieldSetup) screens.battleFieldSetup->UpdateMergeAllButton();
  // The question also records the rank, so it must be asked only once for a merge: a second call
  // would answer true and the preview would not open.
  if (!HasMergedUpToThisAnimalBefore(unitID, base.unitRank)) {
    PanelManager::EnablePanel(PanelID::ToyPreview);
    screens.toyPreview->AddAnimalToPreview(unitID, base.unitRank);
  }
  MasterManager::SaveManager().RequestSave();
  return base;
}

// With 3 stored, rank 4 stores 4 and returns false; asked again, rank 4 returns true, and so does
// rank 3.
bool ArmyManager::HasMergedUpToThisAnimalBefore(int unitID, int rank) {
  const std::string key = fmt::format("LargestAnimalRankAchieved_{}", unitID);
  if (ExtendedPlayerPrefs::GetInt(key) >= rank) return true;
  ExtendedPlayerPrefs::SetInt(key, rank);
  MasterManager::SaveManager().RequestSave();
  return false;
}

// A unit is in one pair at most, and a pair's result is not paired again in the same call: four
// units of rank 1 give two pairs, not one unit of rank 3.
std::vector<ArmyManager::MergeableAnimalsData> ArmyManager::GetMergeableAnimalSets() {
  std::vector<MergeableAnimalsData> pairs;
  for (auto kind = army_.end(); kind != army_.begin();) {
    std::vector<UnitContainer>& units = (--kind)->units;
    std::ranges::stable_partition(units, &UnitContainer::onField);

    // Each unit takes its partner from the far end, where the barracks' units are.
    std::vector<UnitContainer> unpaired = units;
    // Take A and B on the field with ranks 1 and 2, then C and D in the barracks, both of rank 1.
    // A takes D, B finds no partner and C is left over. Only entries behind `i` are erased, so the
    // index stays valid.
    for (std::size_t i = 0; i < unpaired.size(); ++i) {
      const UnitContainer first = unpaired[i];
      if (first.unitRank == Global::maxRank) continue;
      for (std::size_t j = unpaired.size() - 1; j > i; --j) {
        if (unpaired[j].unitRank != first.unitRank) continue;
        pairs.push_back({first, unpaired[j]});
        unpaired.erase(unpaired.begin() + static_cast<std::ptrdiff_t>(j));
        break;
      }
    }
  }
  return pairs;
}

// Without pairs this still clears the queue and plays the sound, and returns 0. The count includes
// pairs that MergePair turns down.
int ArmyManager::MergeAllAnimals() {
  const auto pairs = GetMergeableAnimalSets();
  Log::Info("Attempting to merge {} pairs of animals.", pairs.size());
  for (const MergeableAnimalsData& pair : pairs) MergePair(pair);
  ClearNewAnimalQueue();
  Audio::Play("UI_UpgradeLvl1");
  return static_cast<int>(pairs.size());
}

bool ArmyManager::HoldsTopRankTwins() const {
  return std::ranges::any_of(army_, [](const ArmyTable::Kind& kind) {
    return std::ranges::count(kind.units, Global::maxRank, &UnitContainer::unitRank) >= 2;
  });
}

// The unit on the field survives, so its place is kept. If both stand there, animalA stays and
// animalB goes; if neither does, animalB is the base and no figure is touched.
void ArmyManager::MergePair(const MergeableAnimalsData& pair) {
  const UnitContainer& base = pair.animalA.onField ? pair.animalA : pair.animalB;
  const UnitContainer& merging = pair.animalA.onField ? pair.animalB : pair.animalA;
  // A unit's record does not hold its kind, so the kind is found by army id. This check must
  // precede MergeAnimals, which throws for a missing unit.
  const auto unitID = TryGetAnimalID(base.armyID);
  if (!unitID || !DoesAnimalExistInArmy(merging.armyID)) {
    return Log::Error("Attempted to merge invalid animal in merge all.");
  }
  const UnitContainer merged = MergeAnimals(*unitID, base.armyID, merging.armyID, true);

  BattleManager& battle = MasterManager::BattleManager();
  // The merging unit has left the army by now, but the pair's copy still tells whether it stood on
  // the field.
  if (merging.onField) {
    if (const auto group = battle.GetFromCurrent(merging.armyID)) {
      group->RemoveFromGrid(false);
      battle.RemoveFromCurrentAnimals(group->GetAnimals(), true);
    } else {
      Log::Info("Merge all merging animal with army id {} was not found on field.", merging.armyID);
    }
  }
  if (base.onField) {
    if (const auto group = battle.GetFromCurrent(merged.armyID)) {
      group->Upgrade(merged.unitRank, false);
      group->ShowMergePFX();
      FlyoutManager::instance->ShowStarsFlyout(*group);
    } else {
      Log::Info("Merge all base animal with army id {} was not found on field.", base.armyID);
    }
  }
}

}  // namespace game
