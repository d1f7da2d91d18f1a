// The game's one gateway to advertising, and the consent step that comes before it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/clock.h"
#include "game/prelude.h"

namespace platform {
struct AdInfo;
}

namespace game {

class RateMe;

// Lives on the loading scene, on one object with a RateMe, and stays for the whole run.
class AdManager : public Component {
 public:
  NAMED_MEMBER_ENUM(AdSource, All, IronsourceRV, IronsourceInt)

  // The campaign level indices at which the main menu offers the review prompt and the ad notice.
  static constexpr int rateMeLevel = 16;
  static constexpr int adWarningLevel = 19;
  static constexpr float adLoadRetryTime = 10;

  static Ref<AdManager> Instance() { return instance_; }

  // None until the consent step has ended.
  static std::optional<bool> HasTrackingPermissions();
  // `onComplete` runs exactly once, whatever goes wrong.
  static void UpdateConsentManagement(Action onComplete);

  // Only when every gate allows it.
  static void ShowInterstitial();
  // `onSuccessful` runs a frame after the reward is earned. With no rewarded ad loaded an interstitial stands in.
  static void ShowRewarded(std::string_view rewardedName, Action onSuccessful, Action onFailed = {});
  static void ToggleBanner(bool toggle);
  static bool IsAnyRewardedAdAvailable() { return RewardedAdAvailable() || InterstitialAdAvailable(); }
  static bool RewardedAdAvailable();
  static bool InterstitialAdAvailable();
  static bool BannerAdMaxShowing();
  static int InterstitialsShownToday();
  static bool CheckIsWithinExclusionList();

  static void GetNoAds();
  static bool NoAds();
  static bool CanShowInterstitials() { return !NoAds(); }
  static bool CanShowBannerAds() { return !NoAds(); }
  static bool CanShowRewardedAds() { return true; }

  // The review prompt and the ad notice each show once per profile.
  static void ShowRateMe();
  static bool HasSeenRateMe();
  static void OpenStorePage();
  static void ShowAdWarning();
  static bool HasSeenAdWarning();

  // No offerwall is ever shown, so nothing raises its notice.
  static bool OfferwallAvailable() { return false; }
  static int TotalOfferwallCredits();
  static Event<int>& OnOfferwallSuccessful();
  static void ShowOfferwall(std::string_view /*placementId*/ = {}) {}
  static void GetOfferwallCredits() {}

  // For the debug menu. Ignoring the stops skips the interstitial gates and the banner's no-ads rule.
  static bool IgnoreAdStops();
  static void SetIgnoreAdStops(bool ignore);
  static void ShowAdDebugger();
  // Shows an ad from the source that the menu has selected, under no placement name.
  static void DebugAdSwitch(std::string_view rewardedName = {});

  void LoadInterstitial();
  void LoadRewardedAd();

  void OnCreate() override;
  void Start() override;

 private:
  using AdInfo = platform::AdInfo;

  Routine InitialiseInternal();
  Routine InitFirebase();
  void SetMaxSdkUserID(const std::string& id);
  void OnMaxSDKInitialised();
  void SubscribeToAds();
  Routine RetryLoad(void (AdManager::*load)());
  Routine PayReward();

  void OnRewardedAdLoadedEvent(const AdInfo& ad);
  void OnRewardedAdFailedEvent(const AdInfo& ad);
  void OnRewardedAdFailedToDisplayEvent(const AdInfo& ad);
  void OnRewardedAdDisplayedEvent(const AdInfo& ad);
  void OnRewardedAdClickedEvent(const AdInfo& ad);
  void OnRewardedAdReceivedRewardEvent(const AdInfo& ad);
  void OnRewardedAdDismissedEvent(const AdInfo& ad);
  void OnInterstitialLoadedEvent(const AdInfo& ad);
  void OnInterstitialFailedEvent(const AdInfo& ad);
  void InterstitialFailedToDisplayEvent(const AdInfo& ad);
  void OnInterstitialDisplayedEvent(const AdInfo& ad);
  void OnInterstitialClickedEvent(const AdInfo& ad);
  void OnInterstitialDismissedEvent(const AdInfo& ad);

  static inline Ref<AdManager> instance_;
  Ref<RateMe> rateMe_;
};

}  // namespace game
