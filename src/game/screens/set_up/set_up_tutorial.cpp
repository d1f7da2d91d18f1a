// The set-up screen's two lessons: buying a card, and merging.
#include "engine/animation/animator.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/input/input_manager.h"
#include "game/core/ftue_manager.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/progression/levels/level.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/rewards/ui_new_animal_unlock.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace game {
namespace {

using EventState = AnalyticsManager::EventState;

// Starts the lessons in buying and merging, and records when each is finished. The buying lesson
// runs on the ftue overlay and leaves its preference key in ftueToUpdate_, which DismissFTUE
// writes and reports once a card is bought. The merging lesson opens a panel whose own component
// records the end. Both endings write the preference first and then call UpdateFTUEProperties,
// which reloads the cached seen flags.
void ReportLesson(std::string_view key, EventState state) {
  const bool buying = key == UI_BattlefieldSetUp::BUYING_FTUE_PREF;
  AnalyticsManager::SendMilestoneEvent("mainGame", buying ? "buyingCard" : "mergingAnimals", state);
}

}  // namespace

void UI_BattlefieldSetUp::UpdateFTUEProperties() {
  // Only a stored 1 counts as seen.
  seenBuyingFTUE_ = ExtendedPlayerPrefs::GetInt(BUYING_FTUE_PREF) == 1;
  seenMergingFTUE_ = ExtendedPlayerPrefs::GetInt(MERGING_FTUE_PREF) == 1;
  seenFoodThrowFTUE_ = ExtendedPlayerPrefs::GetInt(FOOD_FTUE_PREF) == 1;
}

void UI_BattlefieldSetUp::ShowUnlockOrMergeFTUE() {
  const int unlocked = MasterManager::RewardsManager().ShowAnimalUnlock();
  // An id of -1 means there is no unlock to show. An unlock goes ahead of the merge lesson, so the
  // two panels are not opened by the same call.
  if (unlocked == -1) return CheckIfShouldPlayMergeFTUE();
  PanelManager::EnablePanel(PanelID::NewAnimalUnlock);
  MasterManager::UIManager().newAnimalUnlock->Initialise(*MasterManager::AnimalsContainer().GetAnimalUnit(unlocked));
}

void UI_BattlefieldSetUp::StartBuyingFTUE() {
  // The overlay leaves no way on but the card button, so it waits for a set-up in which that works.
  if (StableFull() || IsReadyToShowLuckyBoost()) return;
  ftue->SetActive(true);
  ftueAnim->Play("ANM_FTUE_On1");
  cardButton->SetActive(true);
  ftueToUpdate_ = BUYING_FTUE_PREF;
  ReportLesson(BUYING_FTUE_PREF, EventState::started);

  InventoryManager& wallet = MasterManager::InventoryManager();
  // The player is given the whole price, not just what is missing: with a price of 100 and 30
  // coins held, the wallet ends at 130.
  if (!wallet.HasEnoughCurrency(currentCostForCard_, Currency::Coins, false)) {
    wallet.AddToCurrencies(currentCostForCard_, Currency::Coins);
  }
}

void UI_BattlefieldSetUp::CheckIfShouldPlayMergeFTUE() {
  if (seenMergingFTUE_ || !currentLevel_ || currentLevel_->levelIndex < FTUEManager::mergeFTUELevelIndex) return;
  // The unlock panel also asks when it closes over the main menu.
  if (MasterManager::InputManager().CurrentState() != InputStates::BattlefieldSetUp) return;
  PanelManager::EnablePanel(PanelID::MergeFtue);
  barracksButton->SetActive(true);
  // While the buying overlay is up, its key has to stay, or DismissFTUE would mark the wrong
  // lesson as seen. The merge panel doesn't need this field, since it writes its own key.
  if (!ftueActive()) ftueToUpdate_ = MERGING_FTUE_PREF;
  ReportLesson(MERGING_FTUE_PREF, EventState::started);
}

void UI_BattlefieldSetUp::DismissFTUE() {
  // The "Off" state marks a lesson as already dismissed, so buying another card doesn't report it
  // as finished twice.
  if (!ftueActive() || ftueAnim->CurrentState() == "Off") return;
  ftueAnim->Play("Off");
  ExtendedPlayerPrefs::SetInt(ftueToUpdate_, 1);
  ReportLesson(ftueToUpdate_, EventState::finished);
  UpdateFTUEProperties();
}

void UI_FTUEMerge::DismissFTUE() {
  platform::Service<platform::Preferences>().SetInt(UI_BattlefieldSetUp::MERGING_FTUE_PREF, 1);
  platform::Service<platform::Preferences>().RequestWrite();
  ReportLesson(UI_BattlefieldSetUp::MERGING_FTUE_PREF, EventState::finished);
  MasterManager::UIManager().battleFieldSetup->UpdateFTUEProperties();
}

}  // namespace game
