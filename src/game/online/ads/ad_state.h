// What the ad manager remembers for the whole run. Only its own files include this.
#pragma once

#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "game/prelude.h"
#include "platform/ads.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace game {

struct AdState {
  std::optional<bool> hasTrackingPermissions;
  bool ignoreAdStops = false;
  bool rewardedAdAvailable = false, interstitialAdAvailable = false, bannerShowing = false;
  Event<int> onOfferwallSuccessful;

  DateTime nextInterstitial = kMinDateTime;
  // Set from a rewarded request until its ad, or the interstitial in its place, is over.
  std::string lastRewardedPlacementShown;
  Action onRewardedSuccessful, onRewardedFailed;

  std::string maxSDKKey = Setting("adsSdkKey");
  std::string maxInterstitialAdUnitID = Setting("adsInterstitialUnitId");
  std::string maxRewardedAdUnitID = Setting("adsRewardedUnitId");
  std::string maxBannerUnitID = Setting("adsBannerUnitId");

  static AdState& Get() { return RunState<AdState>(); }
  static platform::Ads& Service() { return platform::Service<platform::Ads>(); }
  static std::string Setting(std::string_view key) { return platform::Service<platform::Settings>().Get(key); }

  void RestartCooldown();
  void ShowLoadedInterstitial() const { Service().Show(platform::AdFormat::INTERSTITIAL, maxInterstitialAdUnitID); }
  void ShowLoadedRewarded(std::string_view placement = {}) const {
    Service().Show(platform::AdFormat::REWARDED, maxRewardedAdUnitID, placement);
  }
};

}  // namespace game
