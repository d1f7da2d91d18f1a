// Keeping one ad of each kind loaded, and what follows when one is shown, watched out or closed.
#include "game/core/master_manager.h"
#include "game/online/ads/ad_manager.h"
#include "game/online/ads/ad_state.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/online/remote/remote_settings_manager.h"
#include "game/progression/levels/level_manager.h"

namespace game {
namespace {

using platform::AdFormat;

AdState& State() { return AdState::Get(); }

// The "RV" tag goes out for an interstitial too when it stands in for a rewarded ad, since
// ReportRewardedView is shared by both.
void LogRewardedAppEvent(std::string_view name) {
  const int level = MasterManager::LevelManager().CurrentCampaignLevelIndex();
  AnalyticsManager::LogFBAppEvent(name, 0.f, {{"fb_level", level}, {"fb_ad_type", "RV"}});
}

// The type is the ad's unit id for a real rewarded ad, and a fixed text for an interstitial that
// took its place.
void ReportRewardedView(std::string_view adType) {
  AnalyticsManager::AddToRVsWatched(1);
  LogRewardedAppEvent("AdImpression");
  AnalyticsManager::OnRewardedAdWatch(adType);
}

}  // namespace

// Should run before the first load, whose outcome could otherwise arrive with no handler to set
// the availability flag. Only the rewarded format has a reward notice bound; an interstitial that
// owes a reward pays when it is dismissed.
void AdManager::SubscribeToAds() {
  auto& interstitial = AdState::Service().notices[AdFormat::INTERSTITIAL];
  interstitial.loaded.Subscribe(this, &AdManager::OnInterstitialLoadedEvent);
  interstitial.loadFailed.Subscribe(this, &AdManager::OnInterstitialFailedEvent);
  interstitial.displayFailed.Subscribe(this, &AdManager::InterstitialFailedToDisplayEvent);
  interstitial.displayed.Subscribe(this, &AdManager::OnInterstitialDisplayedEvent);
  interstitial.clicked.Subscribe(this, &AdManager::OnInterstitialClickedEvent);
  interstitial.hidden.Subscribe(this, &AdManager::OnInterstitialDismissedEvent);

  auto& rewarded = AdState::Service().notices[AdFormat::REWARDED];
  rewarded.loaded.Subscribe(this, &AdManager::OnRewardedAdLoadedEvent);
  rewarded.loadFailed.Subscribe(this, &AdManager::OnRewardedAdFailedEvent);
  rewarded.displayFailed.Subscribe(this, &AdManager::OnRewardedAdFailedToDisplayEvent);
  rewarded.displayed.Subscribe(this, &AdManager::OnRewardedAdDisplayedEvent);
  rewarded.clicked.Subscribe(this, &AdManager::OnRewardedAdClickedEvent);
  rewarded.rewardReceived.Subscribe(this, &AdManager::OnRewardedAdReceivedRewardEvent);
  rewarded.hidden.Subscribe(this, &AdManager::OnRewardedAdDismissedEvent);
}

// The flag falls before the load is asked for, and only the loaded event raises it again. In the
// other order, a load that reported at once would have its flag wiped.
void AdManager::LoadInterstitial() {
  State().interstitialAdAvailable = false;
  AdState::Service().Load(AdFormat::INTERSTITIAL, State().maxInterstitialAdUnitID);
}

void AdManager::LoadRewardedAd() {
  State().rewardedAdAvailable = false;
  AdState::Service().Load(AdFormat::REWARDED, State().maxRewardedAdUnitID);
}

// The wait is in real seconds because a rewarded ad on screen sets the time scale to 0, which
// would hold up a wait in game time. A load that fails again comes back here through its failure
// event, so the tries go on at this interval until one succeeds.
Routine AdManager::RetryLoad(void (AdManager::*load)()) {
  co_await WaitRealSeconds(adLoadRetryTime);
  (this->*load)();
}

// Shared by a rewarded ad's reward event and the dismissal of an interstitial that stood in for
// one. The cooldown restarts at once, while the payment comes a frame later.
Routine AdManager::PayReward() {
  State().RestartCooldown();
  co_await WaitOneFrame();
  // The action is taken out of the state before it runs, so it pays once even if a second
  // PayReward is under way, and an action that it stores for a later ad is not wiped.
  if (const Action pay = std::exchange(State().onRewardedSuccessful, nullptr)) pay();
}

void AdManager::OnRewardedAdLoadedEvent(const AdInfo& ad) {
  Log::Info("[AdManager] MaxSDK OnRewardedAdLoadedEvent returned {}", ad.adUnitId);
  State().rewardedAdAvailable = true;
}

void AdManager::OnRewardedAdFailedEvent(const AdInfo& ad) {
  Log::Info("[AdManager] MaxSDK OnRewardedAdFailedEvent returned error {} on {}", ad.error, ad.adUnitId);
  State().rewardedAdAvailable = false;
  StartRoutine(RetryLoad(&AdManager::LoadRewardedAd));
}

void AdManager::OnRewardedAdFailedToDisplayEvent(const AdInfo& ad) {
  Log::Info("[AdManager] MaxSDK OnRewardedAdFailedToDisplayEvent returned error :{} with {}", ad.error, ad.adUnitId);
  State().lastRewardedPlacementShown.clear();
  // Loads without the retry delay; if that load fails, OnRewardedAdFailedEvent brings the delay
  // in.
  LoadRewardedAd();
}

void AdManager::OnRewardedAdDisplayedEvent(const AdInfo& ad) {
  Log::Info("[AdManager] MaxSDK OnRewardedAdDisplayedEvent with {}", ad.adUnitId);
  // The game stands still behind the ad until OnRewardedAdDismissedEvent sets the scale to 1.
  Time::SetScale(0);
  AnalyticsManager::SendFirebaseEvent("AdImpression");
}

void AdManager::OnRewardedAdClickedEvent(const AdInfo& ad) {
  Log::Info("[AdManager] MaxSDK OnRewardedAdClickedEvent with {}", ad.adUnitId);
  LogRewardedAppEvent("AdClick");
  AnalyticsManager::SendFirebaseEvent("AdClick");
}

void AdManager::OnRewardedAdReceivedRewardEvent(const AdInfo& ad) {
  Log::Info("[AdManager] MaxSDK OnRewardedAdReceivedRewardEvent with {}", ad.adUnitId);
  // Only looks at the action, which PayReward takes a frame later. With none set, the view is not
  // reported and the cooldown does not restart.
  if (!State().onRewardedSuccessful) {
    return Log::Info("[AdManager](MaxSDK RV) No reward action was specified for the rewarded ad.");
  }
  // The cooldown restarts whatever this setting says.
  if (RemoteSettingsManager::GetBool("RefreshInterstitialOnRW")) {
    Log::Info("[AdManager](MaxSDK RV) Resetting interstitial timer ");
  }
  ReportRewardedView(ad.adUnitId);
  StartRoutine(PayReward());
}

// Pays nothing itself: the reward has an event of its own, so an ad closed before that event earns
// none.
void AdManager::OnRewardedAdDismissedEvent(const AdInfo& ad) {
  Log::Info("[AdManager] MaxSDK OnRewardedAdDismissedEvent with {}", ad.adUnitId);
  Time::SetScale(1);
  State().lastRewardedPlacementShown.clear();
  LoadRewardedAd();
}

void AdManager::OnInterstitialLoadedEvent(const AdInfo& ad) {
  Log::Info("[AdManager] MaxSDK OnInterstitialLoadedEvent returned {}", ad.adUnitId);
  State().interstitialAdAvailable = true;
}

void AdManager::OnInterstitialFailedEvent(const AdInfo& ad) {
  Log::Info("[AdManager] MaxSDK OnInterstitialFailedEvent returned error {} with adID {} ", ad.error, ad.adUnitId);
  State().interstitialAdAvailable = false;
  StartRoutine(RetryLoad(&AdManager::LoadInterstitial));
}

void AdManager::InterstitialFailedToDisplayEvent(const AdInfo& ad) {
  Log::Info("[AdManager] MaxSDK InterstitialFailedToDisplayEvent returned error {} with adID {} ", ad.error,
            ad.adUnitId);
  // The ad was never seen, so its debt must go: otherwise the next ordinary interstitial would pay
  // the reward on closing.
  State().lastRewardedPlacementShown.clear();
  LoadInterstitial();
}

void AdManager::OnInterstitialDisplayedEvent(const AdInfo& ad) {
  Log::Info("[AdManager] MaxSDK OnInterstitialDisplayedEvent returned adID {} ", ad.adUnitId);
  if (!State().lastRewardedPlacementShown.empty()) {
    AnalyticsManager::SendFirebaseEvent("AdImpression");
    ReportRewardedView("AdMobInterstitial");
  }
  LoadInterstitial();
}

void AdManager::OnInterstitialClickedEvent(const AdInfo& ad) {
  Log::Info("[AdManager] MaxSDK OnInterstitialClickedEvent returned adID {} ", ad.adUnitId);
}

// The placement is emptied in the same step that tests it, so a repeated dismissal finds nothing
// to pay for.
void AdManager::OnInterstitialDismissedEvent(const AdInfo& ad) {
  Time::SetScale(1);
  Log::Info("[AdManager] MaxSDK OnInterstitialDismissedEvent returned adID {} ", ad.adUnitId);
  // It stood in for a rewarded ad, and the player has sat through it.
  if (!std::exchange(State().lastRewardedPlacementShown, {}).empty()) StartRoutine(PayReward());
  LoadInterstitial();
}

}  // namespace game
