// Stopping and restarting game time around the pause panel.
#include "game/screens/hud/ui_pause_menu.h"

#include "game/battle/flow/battle_manager.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/screens/hud/flyout_manager.h"
#include "game/ui/panels/panel_manager.h"

namespace game {

// Freezes the battle while the pause panel is open and sets it going again when the panel closes.
// Time is tied to the panel's enable and disable events, so Resume and GiveUp only have to close
// it.
void UI_PauseMenu::Start() {
  PanelManager::SubscribePreEnable(PanelID::Pause, Bind(*this, &UI_PauseMenu::WhenEnabled));
  PanelManager::SubscribeOnDisable(PanelID::Pause, Bind(*this, &UI_PauseMenu::WhenDisabled));
  WhenEnabled();
}

void UI_PauseMenu::Update() {
  if (PanelManager::BackPressedOn(PanelID::Pause)) Resume();
}

void UI_PauseMenu::WhenEnabled() {
  MasterManager::SetPaused(true);
  Time::SetScale(0);
  FlyoutManager::instance->DisableAllFlyouts();
  // Giving up is offered only from the level PostFTUELevelId onwards.
  giveUpButton->SetActive(MasterManager::LevelManager().CurrentCampaignLevelIndex() >= Global::PostFTUELevelId);
}

void UI_PauseMenu::WhenDisabled() {
  Time::SetScale(1);
  MasterManager::SetPaused(false);
}

void UI_PauseMenu::Resume() { PanelManager::SwitchToScreen(PanelID::Pause, PanelID::HUD); }

void UI_PauseMenu::GiveUp() {
  // Closing the panel first lets WhenDisabled restore time before the battle is given up.
  PanelManager::DisablePanel(PanelID::Pause);
  MasterManager::BattleManager().GiveUp();
}

}  // namespace game
