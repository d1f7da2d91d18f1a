// Choosing the callouts, and jumping from them into the menu.
#include "game/screens/end_of_round/ui_callouts.h"

#include "game/art/sound_names.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/master_manager.h"
#include "game/progression/challenges/challenges_container.h"
#include "game/progression/missions/mission_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/screens/end_of_round/ui_eor.h"
#include "game/screens/menu/ui_nav.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/screens/stages/campaign_entry.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

// Chooses, each time the panel is enabled, which callouts appear and whether they look full or
// empty, from the state of the chests, missions and challenges. The same pass stores in toDisable_
// which end-of-round panel belongs to the last battle. The jumps depend on that: they go through
// AreaSwitch, which clears the battlefield and swaps that panel for the wanted one, and then press
// the matching nav tab.
void Show(CalloutItem& item, bool shown, bool full) {
  item.Owner().SetActive(shown);
  item.Initialise(full);
}

void SelectTab(UI_Nav::NavIndexes tab) { MasterManager::UIManager().nav->PressNavIcon(tab, true); }

}  // namespace

void CalloutItem::Initialise(bool full) {
  fullContainer->SetActive(full);
  emptyContainer->SetActive(!full);
}

void UI_Callouts::Start() {
  PanelManager::SubscribePreEnable(PanelID::Callouts, Bind(*this, &UI_Callouts::WhenEnabled));
  WhenEnabled();
}

void UI_Callouts::WhenEnabled() {
  const auto& won = MasterManager::BattleManager().LastLevelCompleted();
  // The result is empty unless the level was won, so that is tested before hasBoss is read.
  toDisable_ = !won ? PanelID::EOR_Lose : won->hasBoss ? PanelID::EOR_WinBoss : PanelID::EOR_Win;
  entries->SetActive(MasterManager::UIManager().battleFieldSetup->SeenMergingFTUE());
  RewardsManager& rewards = MasterManager::RewardsManager();
  Show(*idleChestContainer, true, rewards.IdleChestAtCapacity());
  // Two chests with time left on the timer show the empty look; at 0 they show the full one. With
  // no chests the callout is hidden.
  Show(*epicChestContainer, rewards.NumberOfEpicChests() > 0, rewards.GetTimeRemaining(ChestTypes::EpicChest) == 0);
  Show(*basicChestContainer, rewards.NumberOfBasicChests() > 0, rewards.GetTimeRemaining(ChestTypes::BasicChest) == 0);
  // This callout and the next appear only when something waits, so they are full whenever they are
  // seen.
  Show(*missionsContainer, MasterManager::MissionManager().HasCompletedUnclaimedMissions(), true);
  Show(*challengesContainer, MasterManager::ChallengesContainer().ExistsUnviewedContainer(), true);
}

void UI_Callouts::AreaSwitch(PanelID enabling) {
  UI_EOR::ClearBattlefield();
  LeaveBattlefield(toDisable_, enabling);
  Audio::Play("UI_Reward");
  Audio::Stop("MUSIC_EOR");
}

void UI_Callouts::GoToIdle() {
  // Leaves the battlefield and selects the home tab first, so that the idle rewards open after the
  // menu is in place.
  GoToMenu();
  PanelManager::EnablePanel(PanelID::IdleRewards);
}

void UI_Callouts::GoToMenu() {
  AreaSwitch(PanelID::MainMenu);
  SelectTab(UI_Nav::NavIndexes::Home);
}

void UI_Callouts::GoToMissions() {
  AreaSwitch(PanelID::Missions);
  SelectTab(UI_Nav::NavIndexes::Missions);
}

void UI_Callouts::GoToChallenges() {
  AreaSwitch(PanelID::Challenges);
  SelectTab(UI_Nav::NavIndexes::Challenges);
}

}  // namespace game
