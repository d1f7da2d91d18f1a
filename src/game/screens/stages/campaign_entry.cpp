// The ways between the menu side and the battlefield.
#include "game/screens/stages/campaign_entry.h"

#include "game/art/sound_names.h"
#include "game/battle/grid/fight_area.h"
#include "game/battle/input/input_manager.h"
#include "game/core/master_manager.h"
#include "game/progression/areas/area_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/ui/panels/panel_manager.h"

namespace game {

void EnterCampaignSetUp(PanelID from) {
  AreaManager& areas = MasterManager::AreaManager();
  areas.SwitchArea(MenuAreas::Menu, MenuAreas::GameArea);
  // The set-up screen waits for this panel to close, by when the fight area below is ready for it.
  PanelManager::DisablePanel(from);
  areas.SetupArea(&MasterManager::LevelManager().GetCurrentCampaignLevel(), PanelID::BattlefieldSetUp);
  MasterManager::InputManager().ChangeState(InputStates::BattlefieldSetUp);
  FightArea::Instance()->SetUpFightArea();
}

void LeaveBattlefield(PanelID from, PanelID to) {
  AreaManager& areas = MasterManager::AreaManager();
  areas.SwitchArea(MenuAreas::GameArea, MenuAreas::Menu);
  MasterManager::InputManager().ChangeState(InputStates::MainMenu);
  // The callouts must not stay to be tapped during the blur.
  PanelManager::DisableMultiple({from, PanelID::Callouts});
  // The back key must never lead to a finished battle's panels.
  PanelManager::CreateNavHistoryFromPanel(PanelID::MainMenu);
  areas.SetupArea(&MasterManager::LevelManager().GetCurrentCampaignLevel(), to, false, true);
  Audio::Play("MUSIC_MainMenu");
}

}  // namespace game
