// The title screen's start button.
#include "game/screens/menu/ui_splash_screen.h"

#include "game/battle/input/input_manager.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/screens/stages/campaign_entry.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"

namespace game {

// Leaves the title screen by one of two ways. The main menu opens when the set-up screen reports
// SeenMergingFTUE and the campaign has reached Global::PostFTUELevelId; failing either, the player
// goes to campaign set-up.
void UI_SplashScreen::StartGame() {
  // A tap that arrives after the panel has been left must not switch screens or start music again.
  if (!PanelManager::IsPanelEnabled(PanelID::Splash)) return;
  if (MasterManager::UIManager().battleFieldSetup->SeenMergingFTUE() &&
      MasterManager::LevelManager().CurrentCampaignLevelIndex() >= Global::PostFTUELevelId) {
    MasterManager::InputManager().ChangeState(InputStates::MainMenu);
    PanelManager::SwitchToScreen(PanelID::Splash, PanelID::MainMenu);
    Audio::Play("MUSIC_MainMenu");
  } else {
    EnterCampaignSetUp(PanelID::Splash);
    Audio::Play("MUSIC_Sortie");
  }
  Audio::Stop("MUSIC_Splash2");
}

}  // namespace game
