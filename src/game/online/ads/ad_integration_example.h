// A developer's test screen for the attribution module. No scene of the game holds one.
#pragma once

#include "game/prelude.h"

namespace game {

class AdIntegrationExample : public Component {
 public:
  Ref<Text> revenue, conversionValue;
  Ref<Text> bannerCount, interstitialCount, rewardCount;
  Ref<Text> bannerCpm, interstitialCpm, rewardCpm;

  // For its buttons.
  void SeenBannerAd();
  void SeenInterstitialAd();
  void SeenRewardAd();
  // "US" or "AU".
  void GetCPM(std::string_view countryCode);

  void OnCreate() override;
  void OnEnable() override { StartRoutine(RefreshSoon()); }

 private:
  void ShowCounts();
  Routine RefreshSoon();
  void AfterSeenAd();
};

}  // namespace game
