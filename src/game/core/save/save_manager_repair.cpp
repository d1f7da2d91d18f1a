// Finds and mends damage in the army and the formation.
#include <ranges>
#include <set>
#include <unordered_set>

#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/core/save/save_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/rewards/rewards_manager.h"

namespace game {
namespace {

// What one validation found wrong.
class Findings {
 public:
  template <class... Args>
  void Add(fmt::format_string<Args...> format, Args&&... args) {
    messages_.push_back(fmt::format(format, std::forward<Args>(args)...));
    Log::Error("[SaveManager] {}", messages_.back());
  }

  // Answers whether there were none.
  bool Conclude(std::string_view subject, std::string_view eventName, bool sendAnalytic) const {
    const bool valid = messages_.empty();
    if (sendAnalytic) {
      AnalyticsManager::SendEventOld(
          eventName, {{"valid", valid},
                      {"message", fmt::to_string(fmt::join(messages_, "\n"))},
                      {"currentCampaignLevel", MasterManager::LevelManager().CurrentCampaignLevelIndex()}});
    }
    if (!valid) {
      Log::Info("[SaveManager] Enqueing Error Compensation from borked {}", subject);
      MasterManager::RewardsManager().QueueErrorCompensation(false);
    }
    return valid;
  }

 private:
  std::vector<std::string> messages_;
};

int ClampRank(int rank) { return std::clamp(rank, 1, Global::maxRank); }

bool InCatalogue(int unitID) { return MasterManager::AnimalsContainer().GetAnimalUnit(unitID) != nullptr; }

// Hands out the lowest id that no unit holds. Ids are only ever taken, so each search goes on where the last ended, and
// a save that repeats one id many times is mended in one pass.
class FreeIds {
 public:
  explicit FreeIds(const ArmyTable& army) {
    for (const auto& kind : army) {
      for (const UnitContainer& unit : kind.units) used_.insert(unit.armyID);
    }
  }
  int Take() {
    while (!used_.insert(next_).second) ++next_;
    return next_++;
  }

 private:
  std::unordered_set<int> used_;
  int next_ = 0;
};

}  // namespace

bool SaveManager::ValidateArmy(ArmyTable& army, bool sendAnalytic) {
  FreeIds freeIds(army);
  std::unordered_set<int> seen;
  std::set<int> unknownKinds;

  Findings findings;
  for (auto& [unitID, units] : army) {
    if (!InCatalogue(unitID)) {
      findings.Add("Army contains animal that does not exist {}", unitID);
      unknownKinds.insert(unitID);
    }
    for (UnitContainer& unit : std::views::reverse(units)) {
      if (unit.unitRank != ClampRank(unit.unitRank)) {
        findings.Add("Army contains unit with invalid rank {}", unit.unitRank);
        unit.unitRank = ClampRank(unit.unitRank);
      }
      // A minus sign would split the unit's formation record.
      if (unit.armyID < 0 || seen.contains(unit.armyID)) {
        findings.Add("Army contains {} army ID {}", unit.armyID < 0 ? "negative" : "duplicate", unit.armyID);
        unit.armyID = freeIds.Take();
      }
      seen.insert(unit.armyID);
    }
  }
  for (const int unitID : unknownKinds) army.Remove(unitID);
  return findings.Conclude("army", "armyValidation", sendAnalytic);
}

bool SaveManager::ValidateFormation(Formation& formation, bool sendAnalytic) {
  ArmyManager& army = MasterManager::ArmyManager();
  Findings findings;
  std::set<int> seen;
  Formation restored;
  const auto restore = [&](UnitLoccationContainer entry) {
    entry.unitRank = ClampRank(entry.unitRank);
    restored.push_back(entry);
  };

  Formation kept;
  for (UnitLoccationContainer entry : Formation(formation)) {
    const auto owned = army.TryGetAnimalIDAndUnit(entry.armyID);
    if (!InCatalogue(entry.unitID)) {
      findings.Add("Formation contains animal that does not exist {}", entry.unitID);
    } else if (seen.contains(entry.armyID)) {
      findings.Add("Found duplicate animal in formation, restoring to army and removing from formation.");
      restore(entry);
    } else if (!owned) {
      findings.Add("Found animal not present in players army, restoring to army and removing from formation.");
      restore(entry);
    } else if (owned->unitID != entry.unitID) {
      findings.Add("Formation holds army ID {} as the wrong animal, removing from formation.", entry.armyID);
    } else {
      // The army is the authority on ranks; a stale one loses the player nothing, so it earns no compensation.
      entry.unitRank = owned->unit.unitRank;
      seen.insert(entry.armyID);
      kept.push_back(entry);
    }
  }
  army.RestoreToArmy(restored);
  formation = std::move(kept);
  return findings.Conclude("formation", "formationValidation", sendAnalytic);
}

}  // namespace game
