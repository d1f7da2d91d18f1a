// What must hold in the running game whatever a player does.
#include "monkey/invariants.h"

#include <set>

#include "game/battle/army/army_manager.h"
#include "game/battle/figures/animal.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/master_manager.h"
#include "game/progression/wallet/inventory_manager.h"

namespace monkey {
namespace {

using namespace game;

// Checks the game after each action and returns the first broken rule as text, or nothing. Check
// reads the log first, then what the view alone can tell, and last the wallet and the army, which
// need loaded managers. The screen and battle limits depend on state kept between calls, so one
// Invariants object must see the views of a run in order.
constexpr double kLongestBattle = 300;
// Even random taps leave any screen that can be left well within this many.
constexpr int kMostActionsOnOneScreen = 1500;

std::optional<std::string> CheckScreens(const playtest::View& view) {
  static const std::set<std::string> kWholeScreens{
      "MainMenu", "StageSelect", "Store", "Collection", "Challenges", "Missions", "PvpMain", "BattlefieldSetUp", "HUD"};
  // Panels outside the set may lie over a screen, so they are not counted.
  const auto shown =
      std::ranges::count_if(view.panels, [](const auto& panel) { return kWholeScreens.contains(panel); });
  if (shown > 1) return fmt::format("two screens are open at once: {}", fmt::join(view.panels, "+"));
  return std::nullopt;
}

std::optional<std::string> CheckWallet() {
  const InventoryManager& wallet = MasterManager::InventoryManager();
  for (const Currency currency : EnumValues<Currency>()) {
    if (wallet.GetAmountOfCurrency(currency) < 0) return fmt::format("{} is negative", EnumName(currency));
  }
  for (const ChestTypes chest : EnumValues<ChestTypes>()) {
    if (wallet.GetAmountOfChests(chest) < 0) return fmt::format("{} is negative", EnumName(chest));
  }
  return std::nullopt;
}

std::optional<std::string> CheckArmy() {
  const ArmyManager& army = MasterManager::ArmyManager();
  std::set<int> owned, placed;
  for (const UnitContainer& unit : army.GetAllUnits()) {
    if (!owned.insert(unit.armyID).second) return fmt::format("army id {} is owned twice", unit.armyID);
  }
  if (owned.empty()) return "the army is empty";
  for (const auto& record : army.CurrentFormation()) {
    const auto unit = army.GetUnit(record.armyID, record.unitID);
    // The rank must match too: a unit now of rank 2 but still placed as rank 1 is reported as not
    // owned.
    if (!unit || unit->unitRank != record.unitRank) return fmt::format("placed unit {} is not owned", record.armyID);
    if (!placed.insert(record.armyID).second) return fmt::format("unit {} is placed twice", record.armyID);
  }
  std::map<int, Ref<AnimalPrefabContainer>> fielded;
  for (const auto& figure : MasterManager::BattleManager().Side(true)) {
    const Ref<AnimalPrefabContainer> group = figure->PrefabContainer();
    // Several figures may share one container. try_emplace keeps the first container seen for an
    // army id, so only a second, different one is reported.
    if (fielded.try_emplace(group->ArmyID(), group).first->second != group) {
      return fmt::format("unit {} is on the field twice", group->ArmyID());
    }
  }
  return std::nullopt;
}

}  // namespace

std::string LoggedFault() {
  return fmt::format("a fault was logged, {} in all, the last: {}", Log::FaultCount(), Log::LastFault());
}

std::optional<std::string> Invariants::Check(const playtest::View& view) {
  if (Log::FaultCount() > 0) return LoggedFault();
  if (auto problem = CheckScreens(view)) return problem;
  if (auto problem = CheckProgress(view)) return problem;
  // Before the game has loaded there is no wallet or army to read, and an unloaded army must not
  // pass for an empty one.
  if (!MasterManager::Instance() || !MasterManager::Initialized()) return std::nullopt;
  if (auto problem = CheckWallet()) return problem;
  return CheckArmy();
}

std::optional<std::string> Invariants::CheckProgress(const playtest::View& view) {
  if (!view.fighting) {
    // Each battle is timed from the first check that sees it, so two in a row need a check between
    // them without fighting.
    battleStart_.reset();
  } else if (!battleStart_) {
    battleStart_ = Time::Now();
  } else if (Time::Now() - *battleStart_ > kLongestBattle) {
    return "the battle does not end";
  }

  const auto screen =
      fmt::format("{} {} {}", fmt::join(view.panels, "+"), view.popup.value_or(""), view.sheet.value_or(""));
  // exchange stores the new screen and returns the old one. A change of panel, popup or sheet
  // restarts the count at 0, so the limit is passed at the 1501st repeat in a row.
  actionsOnScreen_ = std::exchange(screen_, screen) == screen ? actionsOnScreen_ + 1 : 0;
  if (actionsOnScreen_ > kMostActionsOnOneScreen) return "there is no way out of " + screen;
  return std::nullopt;
}

}  // namespace monkey
