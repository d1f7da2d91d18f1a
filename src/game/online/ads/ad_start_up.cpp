// The ad manager's start-up: consent first, then the ads service.
#include "engine/base/strings.h"
#include "game/core/async/async_result.h"
#include "game/online/ads/ad_manager.h"
#include "game/online/ads/ad_state.h"
#include "game/online/ads/task_extensions.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/online/social/rate_me.h"
#include "platform/analytics.h"
#include "platform/consent.h"

namespace game {
namespace {

using platform::Consent;
using platform::Service;

// Brings the ad manager up in a fixed order: one instance is kept, a frame passes, consent is
// settled, and only then is the ads service initialised. Its callback, OnMaxSDKInitialised, loads
// the first ads and creates the banner. The consent answer goes into AdState, where the rest of
// the manager reads it. Fetching the analytics id runs as a separate routine, so a slow or failing
// Firebase does not hold up the ads.
constexpr double kPollSeconds = 0.1;

// A service that cannot answer has not been given consent.
bool CanRequestAds() {
  bool allowed = false;
  Guard([&allowed] { allowed = Service<Consent>().CanRequestAds(); });
  return allowed;
}

void ShowConsentForm(const Action& onComplete) {
  Log::Info("[AdManager] Checking if a form is available.");
  // The form reports back after this function may have returned, so the callback keeps its own
  // copy of onComplete. An error still completes the step, since the caller asks CanRequestAds
  // again afterwards.
  const auto onDone = [onComplete](const std::optional<Consent::Error>& error) {
    if (error) {
      Log::Error("[AdManager] Consent gathering error received during LoadAndShowConsentFormIfRequired: [Error {}] {}",
                 error->code, error->message);
    } else {
      Log::Info("[AdManager] Consent has been gathered.");
    }
    onComplete();
  };
  // If the call itself fails, no report can be expected from it, so the step is completed here;
  // otherwise the start-up would wait forever.
  if (!Guard([&onDone] { Service<Consent>().ShowFormIfRequired(onDone); })) onComplete();
}

}  // namespace

void AdManager::OnCreate() {
  // The first manager survives scene loads. When its scene is loaded again, the new copy removes
  // itself and leaves instance_ as it is.
  if (instance_) {
    SetEnabled(false);
    return Owner().Destroy();
  }
  instance_ = this;
  Owner().KeepAcrossLoads();
}

void AdManager::Start() {
  TaskExtensions::FireAndForget(*this, InitialiseInternal());
  // The cooldown also starts at launch, so the first interstitial has to wait a full adsTimer.
  AdState::Get().RestartCooldown();
  rateMe_ = Owner().Get<RateMe>();
  if (!rateMe_) return Log::Error("You need to add a RateMe component to the same object as AdManager");
  rateMe_->InitRateMe();
}

Routine AdManager::InitialiseInternal() {
  Log::Info("Waiting for Update to have been called.");
  co_await WaitOneFrame();
  Log::Info("Finished waiting for Update to have been called.");

  bool permission = CanRequestAds();
  Log::Info("{0}: {0}", FlagText(permission));
  Log::Info("skipCMP: False");
  // A player whose earlier answer still stands is not asked again.
  if (!permission) {
    // The copy held by the callback shares its state with this one, which is how the loop below
    // sees the completion.
    const AsyncResult<bool> asked;
    UpdateConsentManagement([asked] { asked.Complete(true); });
    Log::Info("Awaiting CMP.");
    while (!asked.IsCompleted()) co_await WaitRealSeconds(kPollSeconds);
    Log::Info("Finished awaiting CMP.");
    // The completed value only says that the step has ended, not what the player chose, so the
    // service is asked again.
    permission = CanRequestAds();
  }
  AdState::Get().hasTrackingPermissions = permission;

  // Subscribing comes before initialising, so that the events of the first loads already find
  // their handlers.
  SubscribeToAds();
  AdState::Service().Initialise(AdState::Get().maxSDKKey, Bind(*this, &AdManager::OnMaxSDKInitialised));
  TaskExtensions::FireAndForget(*this, InitFirebase(), [](const std::exception& error) {
    Log::Error("Getting Firebase Analytics id failed with exception: {}", error.what());
  });
}

void AdManager::UpdateConsentManagement(Action onComplete) {
  Log::Info("[AdManager] Updating consent management.");
  Log::Info("[AdManager] Checking the current consent information status.");
  const auto onUpdated = [onComplete](const std::optional<Consent::Error>& error) {
    if (!error) return ShowConsentForm(onComplete);
    Log::Error("[AdManager] Consent error received in OnConsentInfoUpdated: [Error {}] {}", error->code,
               error->message);
    onComplete();
  };
  if (!Guard([&onUpdated] { Service<Consent>().UpdateInformation(onUpdated); })) onComplete();
}

Routine AdManager::InitFirebase() {
  // This wait has no time limit. If Firebase never starts, only the user id stays unset.
  Log::Info("[AdManager] Firebase analytics id waiting for firebase initialized.");
  while (!AnalyticsManager::FirebaseInitialised()) co_await WaitOneFrame();
  Log::Info("[AdManager] Firebase analytics id routine starting.");
  Service<platform::MobileAnalytics>().GetInstanceId(Bind(*this, &AdManager::SetMaxSdkUserID));
}

void AdManager::SetMaxSdkUserID(const std::string& id) {
  // With an empty id the service's user id is left untouched.
  if (id.empty()) return Log::Error("[AdManager] Returned id was empty for Max SDK.");
  Log::Info("[AdManager] Initialising MaxSDK with id: {}", id);
  AdState::Service().SetUserId(id);
}

void AdManager::OnMaxSDKInitialised() {
  Log::Info("MAX SDK Initialized");
  // Loading has to wait for this callback, because the service is not ready for requests earlier.
  // Creating the banner does not mark it as showing; that is left to ToggleBanner.
  LoadInterstitial();
  LoadRewardedAd();
  AdState::Service().CreateBanner(AdState::Get().maxBannerUnitID);
}

}  // namespace game
