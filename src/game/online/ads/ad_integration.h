// Starts attribution once the player's consent is known, and passes on what it learns.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/prelude.h"
#include "platform/analytics.h"

namespace game {

class AdIntegration {
 public:
  enum class BannerEventCallbacks { NONE = 0, CLICKED = 1, COLLAPSED = 2, EXPANDED = 4, LOADED = 8 };
  enum class InterstitialEventCallbacks { NONE = 0, LOADED = 1, HIDDEN = 2, CLICKED = 4, DISPLAYED = 8 };
  enum class RewardEventCallbacks {
    NONE = 0,
    LOADED = 1,
    HIDDEN = 2,
    CLICKED = 4,
    DISPLAYED = 8,
    RECEIVED_REWARD = 16
  };

  // Told whether consent was given.
  std::function<void(bool)> onTrackingAuthorisationComplete;

  static AdIntegration& Instance() { return RunState<AdIntegration>(); }

  // Acts once. The flags choose the ad events that the revenue estimate would count.
  Routine Init(BannerEventCallbacks, InterstitialEventCallbacks, RewardEventCallbacks);
  void StartAdjust();
  static void attributionChangedDelegate(const platform::Attribution::Cost& attribution);
  const std::string& AdjustAdid() const { return adjustAdid_; }
  void SetAdjustAdid(const std::string& value);

  // The ad-revenue estimate. It is switched off: nothing is ever counted or requested for it.

  // Revenue for a thousand impressions.
  float bannerCPM = 1, interstitialCpm = 22, rewardCpm = 30;

  static bool IsTimespanValid() { return false; }
  void IapPurchased(float /*value*/, std::string_view /*isoCurrencyCode*/ = {}) {}
  void SeenBannerAd() {}
  void SeenInterstitialAd() {}
  void SeenRewardAd() {}
  void GetCPM(std::string_view /*countryCode*/) {}
  static int GetBannerSeenCount() { return Count("AdBanner"); }
  static int GetInterstitialSeenCount() { return Count("AdInterstitial"); }
  static int GetRewardSeenCount() { return Count("AdReward"); }
  static int GetIapCount() { return Count("AdIAP"); }
  float GetRevenue() const;
  static int GetConversionValue() { return 0; }

  static void SetMaxTracking(bool /*enabled*/) { Log::Info("14.5 Set max tracking"); }
  static void OnTrackingAuthorisationComplete(const std::function<void(bool)>& onCompleteAction) {
    onCompleteAction(true);
  }
  static void TenjinRequestTracking(bool /*result*/) {}

 private:
  static int Count(std::string_view key);

  bool initStarted_ = false;
  std::string adjustAdid_;
};

}  // namespace game
