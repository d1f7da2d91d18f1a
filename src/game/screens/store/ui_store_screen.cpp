// The store tab.
#include "game/screens/store/ui_store_screen.h"

#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/core/save/save_manager.h"
#include "game/online/ads/ad_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/online/remote/remote_settings_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/missions/mission_manager.h"
#include "game/progression/rewards/reward_types.h"
#include "game/progression/store/store_info.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/menu/ui_nav.h"
#include "game/screens/store/ui_featured_animal.h"
#include "game/screens/store/ui_paid_offers.h"
#include "game/screens/store/ui_wallet_offers.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/notifier.h"

namespace game {
namespace {

// Runs the store tab, from making its offers to paying out free coins for ads. An opening goes
// through WhenEnabled, which renews the day's deals when due, fills the widgets, and sets the free
// coin area to a button or a countdown; SetFocus scrolls afterwards. The shelf widgets are made
// once from the templates and matched by index with the StoreInfo lists. Update runs only the
// countdown, and a watched ad pays out and then goes through WhenEnabled again.
template <class Widget>
std::vector<Ref<Widget>> CreateWidgets(const Template& source, const Ref<SceneObject>& parent, std::size_t count) {
  std::vector<Ref<Widget>> widgets;
  while (widgets.size() < count) widgets.push_back(AddOffer(source, *parent).Get<Widget>());
  return widgets;
}

bool NoAdsOfferApplies() {
  const auto hide = [](std::string_view reason) {
    Log::Info("[UI_StoreScreen] Not showing AdBanner in store due {}", reason);
    return false;
  };
  if (!RemoteSettingsManager::GetBool("InterstitialDisableOnPurchase")) {
    return hide("interstitials not being disabled on purchase");
  }
  // Both checks below run even if the first fails, so the log can hold both reasons. With an
  // unlock level of 10, campaign level index 9 hides the banner and 10 does not.
  bool applies = true;
  if (MasterManager::LevelManager().CurrentCampaignLevelIndex() <
      RemoteSettingsManager::GetInt("InterstitialAdsLevelUnlock")) {
    applies = hide("to campaign level not being high enough");
  }
  if (Global::HasPurchasedAnything()) applies = hide("player buying something");
  return applies;
}

}  // namespace

void UI_StoreScreen::Start() {
  PanelManager::SubscribePreEnable(PanelID::Store, Bind(*this, &UI_StoreScreen::WhenEnabled));
  PanelManager::SubscribePostEnable(PanelID::Store, Bind(*this, &UI_StoreScreen::SetFocus));
  // The direct call fills the screen at once, without waiting for the next opening.
  WhenEnabled();
}

void UI_StoreScreen::WhenEnabled() {
  UpdateNoAdsBanner();
  // The deals are renewed before Initalise, which reads the saved animals and shows them.
  if (UI_FeaturedAnimal::NextRefresh() < Clock::Now()) RefreshDaily();
  Initalise();
  MasterManager::UIManager().nav->PressNavIcon(UI_Nav::NavIndexes::Store);
  adsWatched->SetSubstituteStrings({MasterManager::StoreInfo().AdsWatchedString()});
  ShowFreeCoins();
  Notifier::UpdateNotifiers();
}

void UI_StoreScreen::Initalise() {
  // exchange returns the old flag and sets it, so this block runs once, whether an opening or
  // GetCurrencyPacksInfo comes first.
  if (!std::exchange(initialised_, true)) {
    const StoreInfo& info = MasterManager::StoreInfo();
    chests_ = CreateWidgets<UI_StoreChest>(chestTemplate, chestsParent, info.chests.size());
    coins_ = CreateWidgets<UI_CoinPack>(coinPackTemplate, coinsParent, info.coinPacks.size());
    gems_ = CreateWidgets<UI_GemPack>(gemPackTemplate, gemsParent, info.gemPacks.size());
  }
  FillWidgets();
  RefreshFeaturedAnimals();
}

void UI_StoreScreen::FillWidgets() {
  const StoreInfo& info = MasterManager::StoreInfo();
  // The widget counts date from the first build, so the catalogue lists must stay at least that
  // long.
  for (int i = 0; i < std::ssize(chests_); ++i) chests_[i]->Initialise(info.chests[i]);
  for (int i = 0; i < std::ssize(coins_); ++i) coins_[i]->Initialise(info.coinPacks[i], i);
  for (int i = 0; i < std::ssize(gems_); ++i) gems_[i]->Initialise(info.gemPacks[i], i);
  for (const CardPack& pack : info.cardPacks) {
    (pack.type == CardPackTypes::Basic ? cardPack : superCardPack)->Initialise(pack);
  }
  for (const PremiumPack& pack : info.premiumPacks) {
    UI_PremiumPack& widget = *(pack.type == PremiumPackTypes::FPP ? fpp : premiumPack);
    // A one-time pack is visible until OnPurchaseSuccessful has saved a 1 under its ID.
    if (pack.singlePurchase) widget.Owner().SetActive(ExtendedPlayerPrefs::GetInt(pack.playerPrefsID) <= 0);
    widget.Initialise(pack);
  }
}

void UI_StoreScreen::RefreshDaily() {
  // A refresh at 15:40 is stored as 00:00 of the same day.
  const DateTime midnight = std::chrono::floor<std::chrono::days>(Clock::Now());
  MasterManager::SaveManager().SetString(SavedStrings::LastStoreRefreshDate, FormatDateTime(midnight));
  for (const auto& deal : {dailyAnimal, newAnimal}) deal->Randomize(deal->RemoteSaleState());
  MasterManager::SaveManager().RequestSave();
}

void UI_StoreScreen::RefreshFeaturedAnimals() {
  for (const auto& deal : {dailyAnimal, newAnimal}) {
    const int animalID = MasterManager::SaveManager().GetInt(deal->SavedKey(), -1);
    // -1 means that no animal is saved, and the test then skips Initialise. Either failure draws
    // both deals afresh, not just this one.
    if (animalID == -1 || !deal->Initialise(animalID, 1, deal->RemoteSaleState())) RefreshDaily();
  }
  adsCoinAmount->text = fmt::format("x{}", MasterManager::StoreInfo().CoinsFromAdWatch());
}

void UI_StoreScreen::UpdateNoAdsBanner() {
  // Worked out before the null check, so the reason is logged even without a banner.
  const bool shown = NoAdsOfferApplies();
  if (noAdsBanner) noAdsBanner->SetActive(shown);
}

std::vector<Ref<SceneObject>> UI_StoreScreen::GetCurrencyPacksInfo(Currency currency) {
  // If the store has not been filled yet, the widgets are made here. Currencies other than coins
  // and gems give an empty list.
  if (!initialised_) Initalise();
  std::vector<Ref<SceneObject>> objects;
  const auto take = [&objects](const auto& widgets) {
    for (const auto& widget : widgets) objects.emplace_back(widget->Owner());
  };
  if (currency == Currency::Coins) take(coins_);
  if (currency == Currency::Gems) take(gems_);
  return objects;
}

void UI_StoreScreen::SetFocus() {
  // Taking the target also clears it, so a focus request serves one opening.
  if (const auto target = std::exchange(focusObject_, nullptr)) {
    scroll->CentreOn(*target->Get<RectTransform>());
  } else {
    scroll->SetVerticalNormalisedPosition(1);
  }
}

void UI_StoreScreen::WatchAd() {
  AdManager::ShowRewarded("store_daily_free_coins", Bind(*this, &UI_StoreScreen::AdWatchSuccessfulCallback),
                          Bind(*this, &UI_StoreScreen::AdWatchFailedCallback));
}

void UI_StoreScreen::AdWatchSuccessfulCallback() {
  // The amount is fetched once and serves both the event and the wallet, so the two agree.
  const int amount = MasterManager::StoreInfo().WatchStoreAd();
  AnalyticsManager::SendTransactionEvent("storeFreeCoins", AnalyticsManager::TransactionType::source,
                                         {TransactionParameter::Coins(amount)});
  MasterManager::InventoryManager().AddToCurrencies(amount, Currency::Coins);
  MasterManager::MissionManager().AddToMissionProgress(Missions::CoinsFromAds);
  WhenEnabled();
}

void UI_StoreScreen::AdWatchFailedCallback() { Log::Error("RV was abandoned before finishing"); }

void UI_StoreScreen::ShowFreeCoins() {
  // timing_ picks between the button and the countdown, and lets Update return early while the
  // button is up.
  timing_ = !MasterManager::StoreInfo().HasAdToWatch();
  adsWatchButton->SetActive(!timing_);
  adWatchRefreshTimeText->Owner().SetActive(timing_);
  if (timing_) ShowAdCountdown();
}

void UI_StoreScreen::ShowAdCountdown() {
  // The whole second shown is kept, so Update rewrites the label only when that number changes.
  adWatchInt_ = ToInt(MasterManager::StoreInfo().FreeCoinTimeRemaining());
  adWatchRefreshTimeText->SetSubstituteStrings({Global::TimeFormattedString(static_cast<float>(adWatchInt_))});
}

void UI_StoreScreen::Update() {
  if (!timing_) return;
  StoreInfo& info = MasterManager::StoreInfo();
  const float remaining = info.FreeCoinTimeRemaining();
  if (remaining <= 0) {
    // The timer is reset before ShowFreeCoins asks again whether there is an ad to watch.
    info.ResetFreeCoinTimer();
    ShowFreeCoins();
  } else if (ToInt(remaining) != adWatchInt_) {
    ShowAdCountdown();
  }
}

}  // namespace game
