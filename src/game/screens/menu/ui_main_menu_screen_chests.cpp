// The main menu's chests: opening them, hurrying them, and the tutorial that introduces them.
#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/ftue_manager.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/core/variables.h"
#include "game/online/ads/ad_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/menu/menu_popups.h"
#include "game/screens/menu/ui_main_menu_screen.h"
#include "game/ui/global_icons.h"
#include "game/ui/localisation/loc_manager.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/ui_currency_panel.h"

namespace game {
namespace {

// Turns a tap on a chest slot into rewards, by three ways that all end in GetChestRewards: a chest
// whose wait is over opens at once, an ad takes time off the wait, and gems buy the rest of it.
// Each way checks that a chest is held before it goes on. The tutorial has no route of its own:
// WhenEnabled starts it when ChestTutorialDue says so, and the opening of a chest ends it.
constexpr float kSecondsPerHour = 3600;

bool Holds(ChestTypes type) { return MasterManager::InventoryManager().HasEnoughChests(1, type); }

// The whole wait costs the maximum, and the price falls evenly from there. A VIP factor above 1 would leave more than
// the whole wait, which still costs no more.
int SkipPrice(ChestTypes type) {
  const bool basic = type == ChestTypes::BasicChest;
  const float maxCost =
      Variables::GetFloat(basic ? Variables::maxSkipCostForBasicChest : Variables::maxSkipCostForEpicChest);
  // The variable is in hours and the time remaining in seconds. It must be above 0, since the
  // price is divided by it.
  const float wait =
      Variables::GetInt(basic ? Variables::waitTimeForBasicChest : Variables::waitTimeForEpicChest) * kSecondsPerHour;
  // With a maximum of 80 and a wait of 4 hours, or 14400 seconds, 7200 seconds left cost 40 and
  // 3600 cost 20. If 20000 were left, the cap would hold the price at 80.
  return ToInt(maxCost * std::min<float>(MasterManager::RewardsManager().GetTimeRemaining(type), wait) / wait);
}

void ReportChestOpened(ChestTypes type, int unitID) {
  const LocIDs nameID = MasterManager::AnimalsContainer().GetAnimalName(unitID);
  // The name is sent in English whatever language the player uses, so that one unit has one name
  // in the reports. A unit without a name is sent as an empty text.
  const std::string name = nameID == LocIDs::None ? "" : LocManager::Instance().Get(nameID, LocLanguages::English);
  AnalyticsManager::SendTransactionEvent(fmt::format("chestOpened_{}", EnumName(type)),
                                         AnalyticsManager::TransactionType::source,
                                         {{ToLower(name), TransactionParameter::ItemType::grind, 1, {{"rank", 1}}}});
}

}  // namespace

bool UI_MainMenuScreen::ChestTutorialDue() const {
  return !seenChestFTUE_ && Holds(ChestTypes::BasicChest) &&
         MasterManager::LevelManager().CurrentCampaignLevelIndex() >= FTUEManager::chestFTUELevelIndex;
}

void UI_MainMenuScreen::StartChestTutorial() {
  PanelManager::DisablePanel(PanelID::Nav);
  ftuePanel->SetActive(true);
  AnalyticsManager::SendMilestoneEvent("mainGame", "chestOpen", AnalyticsManager::EventState::started);
  ftueAnimator->Play("ANM_FTUE_On1");
  ftueTopPanel->SetActive(false);
  ftueBottomPanel->SetActive(true);
  // Turned off for as long as the tutorial lasts; FinishChestTutorial turns them on again.
  MasterManager::UIManager().currencyPanel->SetStoreButtonsActive(false);
}

void UI_MainMenuScreen::FinishChestTutorial() {
  // GetChestRewards takes the visible panel as the sign that the tutorial is running, so hiding it
  // keeps this from running for the next chest.
  ftuePanel->SetActive(false);
  seenChestFTUE_ = true;
  AnalyticsManager::LogFBAppEvent(
      "fb_mobile_tutorial_completion", std::nullopt,
      {{"fb_level", MasterManager::LevelManager().CurrentCampaignLevelIndex()}, {"fb_success", 1}});
  AnalyticsManager::SendMilestoneEvent("mainGame", "chestOpen", AnalyticsManager::EventState::finished);
  ExtendedPlayerPrefs::SetInt(kSeenChestTutorialKey, 1);
  MasterManager::UIManager().currencyPanel->SetStoreButtonsActive(true);
}

void UI_MainMenuScreen::UpdateChestUI() {
  basicChest.Refresh();
  epicChest.Refresh();
}

bool UI_MainMenuScreen::OpenChest(ChestTypes chestType) {
  if (!Holds(chestType)) return false;
  // Other kinds of chest have no wait and open at once.
  const bool timed = chestType == ChestTypes::BasicChest || chestType == ChestTypes::EpicChest;
  if (timed && MasterManager::RewardsManager().GetTimeRemaining(chestType) > 0) {
    OfferToHurry(chestType);
    // True although nothing has been opened yet: the tap has been answered with an offer.
    return true;
  }
  GetChestRewards(chestType);
  return true;
}

void UI_MainMenuScreen::OfferToHurry(ChestTypes type) {
  const bool basic = type == ChestTypes::BasicChest;
  const LocIDs name = basic ? LocIDs::Basic_Chest : LocIDs::Epic_Chest;
  // Worked out once and bound into the callback, so the player pays the price on the button even
  // if the wait has shortened since.
  const int price = SkipPrice(type);
  PopupManager::ShowOrEnqueuePopup(
      {.popupID = PopupIDs::ChestOpen,
       .titleLocID = name,
       .bodyLocID = name,
       .popupImage = Global::globalIcons().chestIcons[type],
       .buttonTexts = {basic ? LocIDs::Open_Now : LocIDs::Fillable_Hours, LocIDs::Generic_Replacement},
       .buttonCallbacks = {Bind(*this, &UI_MainMenuScreen::WatchChestAd, type),
                           Bind(*this, &UI_MainMenuScreen::PayToOpen, type, price)},
       .buttonSubStrings = {Substrings{""}, Substrings{price}}});
}

void UI_MainMenuScreen::WatchChestAd(ChestTypes type) {
  AdManager::ShowRewarded(type == ChestTypes::BasicChest ? "basic_chest_skip" : "epic_chest_skip",
                          Bind(*this, &UI_MainMenuScreen::OnChestAdWatched, type));
}

void UI_MainMenuScreen::OnChestAdWatched(ChestTypes type) {
  // The chest may have been opened in the time between the offer and the end of the ad.
  if (!Holds(type)) return;
  RewardsManager& rewards = MasterManager::RewardsManager();
  // Must come before the check below, which decides by the time that is left after the ad.
  rewards.SubtractTimeFromChest(type);
  if (rewards.GetTimeRemaining(type) <= 0) {
    PopupManager::CloseActivePopup();
    GetChestRewards(type);
    return;
  }
  // The wait is not over, so the popup stays open, and its countdown must read the shortened time.
  if (ChestPopupTimerHandler::instance) ChestPopupTimerHandler::instance->UpdateTimer();
  WhenEnabled();
}

void UI_MainMenuScreen::PayToOpen(ChestTypes type, int price) {
  InventoryManager& inventory = MasterManager::InventoryManager();
  // With no chest or too few gems nothing is taken, and the popup stays open.
  if (!Holds(type) || !inventory.HasEnoughCurrency(price, Currency::Gems, true)) return;
  inventory.RemoveFromCurrencies(price, Currency::Gems);
  PopupManager::CloseActivePopup();
  GetChestRewards(type);
}

void UI_MainMenuScreen::GetChestRewards(ChestTypes type) {
  // However the chest was opened: a clock set back makes even the tutorial's chest one to hurry.
  if (ftuePanel->ActiveSelf()) FinishChestTutorial();
  // Checks neither the wait nor the chests held, so callers must have done so; that is how a paid
  // chest opens early. The unit it returns is needed by the report and the army, and the unlock
  // screen comes last, when both are done.
  const int unitID = MasterManager::RewardsManager().OpenChest(type, true);
  ReportChestOpened(type, unitID);
  MasterManager::ArmyManager().AddToArmy(unitID);
  PanelManager::SwitchToScreen(PanelID::MainMenu, PanelID::Unlock);
}

}  // namespace game
