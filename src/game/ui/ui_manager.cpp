// The screens that code outside the interface calls.
#include "game/ui/ui_manager.h"

#include "game/screens/cards/ui_new_card.h"
#include "game/screens/cards/ui_toy_preview.h"
#include "game/screens/collection/ui_animal_info_panel.h"
#include "game/screens/collection/ui_collection_screen.h"
#include "game/screens/hud/ui_hud.h"
#include "game/screens/menu/ui_main_menu_screen.h"
#include "game/screens/menu/ui_nav.h"
#include "game/screens/missions/ui_mission_notifier.h"
#include "game/screens/missions/ui_missions_screen.h"
#include "game/screens/pvp/ui_pvp_main.h"
#include "game/screens/rewards/ui_new_animal_unlock.h"
#include "game/screens/rewards/ui_reward_screen.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/screens/stages/ui_stage_select.h"
#include "game/screens/store/ui_store_screen.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/widgets/ui_currency_panel.h"

namespace game {
namespace {

// Gives code outside the interface direct references to the screens, by looking each one up
// through its panel's ID. The screen type is deduced from the member that receives it, so a lookup
// names only the member and the panel.
template <class Screen>
void Find(Ref<Screen>& screen, PanelID panel) {
  screen = PanelManager::FindScreen<Screen>(panel);
}

}  // namespace

// Member and panel names do not always match: rewardMoment comes from PanelID::Unlock,
// animalInfoPanel from CollectionDetails and missionNotifier from DailyQuestProgress. A further
// screen needs both a member and a line here. The references are taken once per call and are not
// refreshed when a panel changes.
void UIManager::Initialise() {
  Find(currencyPanel, PanelID::Currency);
  Find(animalInfoPanel, PanelID::CollectionDetails);
  Find(rewardMoment, PanelID::Unlock);
  Find(mainMenuScreen, PanelID::MainMenu);
  Find(uiHud, PanelID::HUD);
  Find(battleFieldSetup, PanelID::BattlefieldSetUp);
  Find(collectionScreen, PanelID::Collection);
  Find(missionsScreen, PanelID::Missions);
  Find(missionNotifier, PanelID::DailyQuestProgress);
  Find(newAnimalUnlock, PanelID::NewAnimalUnlock);
  Find(newCard, PanelID::NewCard);
  Find(nav, PanelID::Nav);
  Find(stageSelect, PanelID::StageSelect);
  Find(storeScreen, PanelID::Store);
  Find(toyPreview, PanelID::ToyPreview);
  Find(pvpMain, PanelID::PvpMain);
}

}  // namespace game
