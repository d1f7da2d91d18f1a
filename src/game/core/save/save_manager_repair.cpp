// Finds and mends damage in the army and the formation.
#include <ranges>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/core/save/save_bounds.h"
#include "game/core/save/save_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/rewards/rewards_manager.h"

namespace game {
namespace {

// What one validation found wrong. A damaged save may repeat one fault a hundred thousand times, so each distinct
// finding is kept once with its count, and only the first few distinct ones are spelled out.
class Findings {
 public:
  // The saved key that the findings are in.
  explicit Findings(std::string_view key) : key_(key) {}

  template <class... Args>
  void Add(fmt::format_string<Args...> format, Args&&... args) {
    Note(fmt::format(format, std::forward<Args>(args)...));
  }
  // For a finding whose repair changes what the player owns, such as a rank.
  template <class... Args>
  void AddLoss(fmt::format_string<Args...> format, Args&&... args) {
    lost_ = true;
    Note(fmt::format(format, std::forward<Args>(args)...));
  }

  bool Lost() const { return lost_; }

  // Answers whether there were none.
  bool Conclude(std::string_view subject, std::string_view eventName, bool sendAnalytic) const {
    const bool valid = total_ == 0;
    std::vector<std::string> lines;
    for (const auto& [message, count] : findings_) lines.push_back(fmt::format("{} ({})", message, Times(count)));
    if (unlisted_ > 0) lines.push_back(fmt::format("and {} more findings of other kinds", unlisted_));
    for (const std::string& line : lines) Log::Error("[SaveManager] {}: {}", key_, line);
    if (sendAnalytic) {
      AnalyticsManager::SendEventOld(
          eventName, {{"valid", valid},
                      {"message", fmt::to_string(fmt::join(lines, "\n"))},
                      {"currentCampaignLevel", MasterManager::LevelManager().CurrentCampaignLevelIndex()}});
    }
    if (!valid) {
      Log::Info("[SaveManager] Enqueing Error Compensation from borked {}", subject);
      MasterManager::RewardsManager().QueueErrorCompensation(false);
    }
    return valid;
  }

 private:
  static constexpr std::size_t kMaxDistinct = 20;

  struct Finding {
    std::string message;
    int count;
  };

  static std::string Times(int count) { return count == 1 ? "once" : fmt::format("{} times", count); }

  void Note(std::string message) {
    ++total_;
    if (const auto known = index_.find(message); known != index_.end()) {
      ++findings_[known->second].count;
    } else if (findings_.size() < kMaxDistinct) {
      index_.emplace(message, findings_.size());
      findings_.push_back({std::move(message), 1});
    } else {
      ++unlisted_;
    }
  }

  std::string_view key_;
  std::vector<Finding> findings_;
  std::unordered_map<std::string, std::size_t> index_;
  int total_ = 0;
  int unlisted_ = 0;
  bool lost_ = false;
};

bool OnLargestGrid(Vec2i tile) { return tile == glm::clamp(tile, Vec2i(0), kLargestGrid - 1); }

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
  Findings findings(EnumName(SavedStrings::ArmyInventory));
  // No player comes near the bound, and past it the repaired text could outgrow what a start reads, so that no save
  // would land again.
  if (const int count = army.UnitCount(); count > save_bounds::kMaxArmyUnits) {
    findings.AddLoss("Army holds {} units, more than the {} that it keeps", count, save_bounds::kMaxArmyUnits);
    army.KeepFirstUnits(save_bounds::kMaxArmyUnits);
  }
  FreeIds freeIds(army);
  std::unordered_set<int> seen;
  std::set<int> unknownKinds;

  for (auto& [unitID, units] : army) {
    if (!InCatalogue(unitID)) {
      findings.AddLoss("Army contains animal that does not exist {}", unitID);
      unknownKinds.insert(unitID);
    }
    for (UnitContainer& unit : std::views::reverse(units)) {
      if (unit.unitRank != ClampRank(unit.unitRank)) {
        findings.AddLoss("Army contains unit with invalid rank {}", unit.unitRank);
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
  const bool valid = findings.Conclude("army", "armyValidation", sendAnalytic);
  if (sendAnalytic && findings.Lost()) KeepAsFound(SavedStrings::ArmyInventory);
  return valid;
}

bool SaveManager::ValidateFormation(Formation& formation, bool sendAnalytic) {
  ArmyManager& army = MasterManager::ArmyManager();
  Findings findings(EnumName(SavedStrings::CurrentFormation));
  if (std::ssize(formation) > save_bounds::kMaxFormationRecords) {
    findings.AddLoss("Formation holds {} records, more than the largest grid has tiles", formation.size());
    formation.resize(save_bounds::kMaxFormationRecords);
  }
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
    } else if (!OnLargestGrid(entry.anchorTile) || !OnLargestGrid(entry.pivotTile)) {
      // No grid has such a tile, and a minus sign would split the record. The unit waits in the box, as it does for a
      // record that the set-up cannot place, which loses the player nothing.
      Log::Info("[SaveManager] Army ID {} stands off every grid, so it goes to the box", entry.armyID);
    } else {
      // The army is the authority on ranks; a stale one loses the player nothing, so it earns no compensation.
      entry.unitRank = owned->unit.unitRank;
      seen.insert(entry.armyID);
      kept.push_back(entry);
    }
  }
  // What comes back must leave the army within its bound too.
  if (const int room = std::max(save_bounds::kMaxArmyUnits - army.ArmySize(), 0); std::ssize(restored) > room) {
    findings.AddLoss("No room in the army for {} of the formation's units", std::ssize(restored) - room);
    restored.resize(room);
  }
  army.RestoreToArmy(restored);
  formation = std::move(kept);
  const bool valid = findings.Conclude("formation", "formationValidation", sendAnalytic);
  if (sendAnalytic && findings.Lost()) KeepAsFound(SavedStrings::CurrentFormation);
  return valid;
}

}  // namespace game
