// When ads are shown: the interstitial gates, rewarded requests, the banner and the one-time notices.
#include "game/online/ads/ad_manager.h"

#include "engine/base/strings.h"
#include "game/core/device/native_system_locale.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/online/ads/ad_state.h"
#include "game/online/remote/ab_testing_manager.h"
#include "game/online/remote/remote_settings_manager.h"
#include "game/online/social/rate_me.h"
#include "game/progression/levels/level_manager.h"
#include "game/screens/debug/ui_debug.h"
#include "game/ui/popups/popup_manager.h"

namespace game {
namespace {

using Remote = RemoteSettingsManager;

// Decides whether an ad may be shown and hands the permitted ones to the ads service through
// AdState. ShowInterstitial runs the gates in ReasonToSkipInterstitial, then restarts the cooldown
// and updates the daily count. Rewarded requests leave their callbacks in AdState for the ad
// events that follow. Availability, the cooldown and the banner flag live in AdState for the run,
// while the daily window, the no-ads flag and the one-time notices are kept in
// ExtendedPlayerPrefs.
constexpr std::string_view firstInterstitialTodayKey = "FirstInterstitialToday";
constexpr std::string_view interstitialsShownTodayKey = "InterstitialsShownToday";
constexpr std::string_view kNoAdsKey = "NoAds";
constexpr std::string_view kSeenRateMeKey = "Has_Seen_Rate_Me";
constexpr std::string_view kSeenAdWarningKey = "Has_Seen_Ad_Warning";

AdState& State() { return AdState::Get(); }

// The daily cap counts for one day from the first interstitial. With no start saved, no window is open. A start ahead
// of the clock, which was set back, is brought back to now and saved, so that the window never lasts more than a day.
bool DailyWindowIsOpen() {
  constexpr std::chrono::days kWindow{1};
  const auto start = ParseDateTime(ExtendedPlayerPrefs::GetString(firstInterstitialTodayKey));
  if (!start) return false;
  DateTime end = *start + kWindow;
  if (Clock::CapWait(end, kWindow)) {
    ExtendedPlayerPrefs::SetString(firstInterstitialTodayKey, FormatDateTime(end - kWindow));
    ExtendedPlayerPrefs::Save();
  }
  // The end itself is outside the window: a start at 10:00 on Monday keeps it open until just
  // before 10:00 on Tuesday.
  return Clock::Now() < end;
}

// Gives the first gate that refuses, in this order, as text for the log line in ShowInterstitial,
// or nothing when all of them pass.
std::optional<std::string_view> ReasonToSkipInterstitial() {
  if (!AdManager::CanShowInterstitials()) return "CanShowInterstitials being False";
  if (!Remote::GetBool("InterstitialAdsOn")) return "being turned off by remote settings";
  if (!ABTestingManager::InterstitialOn()) return "being turned off via ABTesting";
  // The unlock level itself passes: with a setting of 5, indices 0 to 4 are refused and 5 is
  // allowed.
  if (MasterManager::LevelManager().CurrentCampaignLevelIndex() < Remote::GetInt("InterstitialAdsLevelUnlock")) {
    return "campaign not high enough";
  }
  if (Remote::GetBool("InterstitialDisableOnPurchase") && Global::HasPurchasedAnything()) {
    return "user purchasing something";
  }
  if (AdManager::CheckIsWithinExclusionList()) return "being in an exclusion zone";
  if (State().nextInterstitial > Clock::Now()) return "a cooldown";
  // The saved count means something only while the window is open, so the window is tested first.
  // With a cap of 3, counts 0 to 2 pass and 3 is refused; once the window has closed, an old count
  // of 3 no longer blocks.
  if (DailyWindowIsOpen() && AdManager::InterstitialsShownToday() >= Remote::GetInt("InterstitialAdsPerDay")) {
    return "showing the days amount of them";
  }
  return std::nullopt;
}

}  // namespace

// The setting is read at every restart, so a changed adsTimer applies from the next one. With 90,
// the cooldown gate refuses for the 90 seconds that follow.
void AdState::RestartCooldown() { nextInterstitial = Clock::Now() + FromSeconds(Remote::GetFloat("adsTimer")); }

std::optional<bool> AdManager::HasTrackingPermissions() { return State().hasTrackingPermissions; }
bool AdManager::RewardedAdAvailable() { return State().rewardedAdAvailable; }
bool AdManager::InterstitialAdAvailable() { return State().interstitialAdAvailable; }
bool AdManager::BannerAdMaxShowing() { return State().bannerShowing; }
bool AdManager::IgnoreAdStops() { return State().ignoreAdStops; }
void AdManager::SetIgnoreAdStops(bool ignore) { State().ignoreAdStops = ignore; }
Event<int>& AdManager::OnOfferwallSuccessful() { return State().onOfferwallSuccessful; }

// This is the raw saved number. It is not cleared when the day ends but overwritten by the next
// interstitial shown, so read it together with DailyWindowIsOpen.
int AdManager::InterstitialsShownToday() { return ExtendedPlayerPrefs::GetInt(interstitialsShownTodayKey); }
int AdManager::TotalOfferwallCredits() { return ExtendedPlayerPrefs::GetInt("Offerwall_Total_Credits"); }
bool AdManager::HasSeenRateMe() { return ExtendedPlayerPrefs::GetInt(kSeenRateMeKey) == 1; }
bool AdManager::HasSeenAdWarning() { return ExtendedPlayerPrefs::GetInt(kSeenAdWarningKey) == 1; }
bool AdManager::NoAds() { return ExtendedPlayerPrefs::GetInt(kNoAdsKey) == 1; }
// Sets the flag that NoAds reads. The gates read it afresh, so it counts from the next
// ShowInterstitial or ToggleBanner call.
void AdManager::GetNoAds() {
  ExtendedPlayerPrefs::SetInt(kNoAdsKey, 1);
  ExtendedPlayerPrefs::Save();
}

void AdManager::ShowInterstitial() {
  // When the stops are ignored the gates are not evaluated at all, so nothing is logged and the
  // saved window is not corrected here.
  if (const auto reason = IgnoreAdStops() ? std::nullopt : ReasonToSkipInterstitial()) {
    return Log::Info("Skipping Showing Interstitials due to {}", *reason);
  }
  // Having no ad loaded costs the player nothing: the cooldown and the daily count stay as they
  // were.
  if (!InterstitialAdAvailable()) return;
  State().ShowLoadedInterstitial();
  State().RestartCooldown();
  // With a cap of 2, a show on Monday at 18:00 saves that start and a count of 1, and one at 20:00
  // makes it 2. From Tuesday 18:00 the window is closed, so the next show saves a new start and
  // sets the count back to 1.
  if (DailyWindowIsOpen()) {
    ExtendedPlayerPrefs::SetInt(interstitialsShownTodayKey, SaturatingAdd(InterstitialsShownToday(), 1));
  } else {
    ExtendedPlayerPrefs::SetString(firstInterstitialTodayKey, FormatDateTime(Clock::Now()));
    ExtendedPlayerPrefs::SetInt(interstitialsShownTodayKey, 1);
  }
  // Else a kill would give back the day's allowance.
  ExtendedPlayerPrefs::Save();
}

bool AdManager::CheckIsWithinExclusionList() {
  const std::string country = NativeSystemLocale::GetLocale();
  Log::Info("Our CountryCode is {} we are checking", country);
  return Remote::ListsCountry(Remote::GetString("InterstitialExclusionList"), country);
}

void AdManager::ShowRewarded(std::string_view rewardedName, Action onSuccessful, Action onFailed) {
  AdState& state = State();
  // Both callbacks are stored before anything is shown, because the ad's events look for them in
  // the state. They replace those of the previous request.
  state.onRewardedSuccessful = std::move(onSuccessful);
  state.onRewardedFailed = std::move(onFailed);
  // Left empty when neither kind of ad is loaded, so that no later event is taken for part of a
  // rewarded request.
  state.lastRewardedPlacementShown = IsAnyRewardedAdAvailable() ? rewardedName : "";
  if (RewardedAdAvailable()) return state.ShowLoadedRewarded(rewardedName);
  Log::Info("[AdManager](MaxSDK Int) No rewarded ads are available triggering interstitial");
  if (InterstitialAdAvailable()) state.ShowLoadedInterstitial();
}

void AdManager::ToggleBanner(bool toggle) {
  // Only switching on is tested. A request to hide the banner goes through whatever the flags say.
  if (toggle && !IgnoreAdStops() && !CanShowBannerAds()) {
    Log::Info("Forcibly toggling off Banner Ads due to CanShowBannerAds being False");
    toggle = false;
  }
  Log::Info("Banner toggled {}", FlagText(toggle));
  AdState::Service().SetBannerShown(toggle);
  // Records what the service was told after the no-ads rule, which can differ from what the caller
  // asked for.
  State().bannerShowing = toggle;
}

void AdManager::ShowRateMe() {
  if (HasSeenRateMe()) return;
  // Needs the instance from OnCreate and the RateMe found in Start, so it must not be called
  // before the manager has started.
  instance_->rateMe_->ShowRateMe();
  ExtendedPlayerPrefs::SetInt(kSeenRateMeKey, 1);
  ExtendedPlayerPrefs::Save();
}

void AdManager::OpenStorePage() { instance_->rateMe_->OpenAppStore(); }

void AdManager::ShowAdWarning() {
  if (HasSeenAdWarning()) return;
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::AdWarning,
                                    .titleLocID = LocIDs::Enjoying_The_Game,
                                    .bodyLocID = LocIDs::Popup_AdsEOR,
                                    .subStrings = {AdState::Setting("productName")}},
                                   /*allowDuplicate=*/true);
  // The flag is saved once the popup is handed over, so a notice still waiting in the queue
  // already counts as seen.
  ExtendedPlayerPrefs::SetInt(kSeenAdWarningKey, 1);
  ExtendedPlayerPrefs::Save();
}

void AdManager::ShowAdDebugger() { AdState::Service().ShowDebugger(); }

void AdManager::DebugAdSwitch(std::string_view /*rewardedName*/) {
  // Both branches bypass the gates and the daily count. The choice All matches neither of them, so
  // nothing is shown.
  const AdSource source = UI_Debug::GetAdSource();
  if (source == AdSource::IronsourceInt) {
    Log::Info("[AdManager](Ironsource Int) No rewarded ads are available triggering interstitial");
    State().ShowLoadedInterstitial();
  } else if (source == AdSource::IronsourceRV && RewardedAdAvailable()) {
    Log::Info("[AdManager](Ironsource RV) No AdMob ads are available triggering rewarded video");
    State().ShowLoadedRewarded();
  }
}

}  // namespace game
