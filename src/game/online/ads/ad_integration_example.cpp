// A developer's test screen for the attribution module.
#include "game/online/ads/ad_integration_example.h"

#include "engine/canvas/text.h"
#include "game/online/ads/ad_integration.h"
#include "game/online/ads/task_extensions.h"

namespace game {

// Drives AdIntegration from a test screen: it starts the module, passes button presses on to it
// and shows its figures as text. The three methods for a seen ad meet in AfterSeenAd, which writes
// the counts at once and starts RefreshSoon, which rewrites every figure a second later.
void AdIntegrationExample::OnCreate() {
  TaskExtensions::FireAndForget(*this,
                                AdIntegration::Instance().Init(AdIntegration::BannerEventCallbacks::LOADED,
                                                               AdIntegration::InterstitialEventCallbacks::DISPLAYED,
                                                               AdIntegration::RewardEventCallbacks::RECEIVED_REWARD));
}

void AdIntegrationExample::SeenBannerAd() {
  AdIntegration::Instance().SeenBannerAd();
  AfterSeenAd();
}

void AdIntegrationExample::SeenInterstitialAd() {
  AdIntegration::Instance().SeenInterstitialAd();
  AfterSeenAd();
}

void AdIntegrationExample::SeenRewardAd() {
  AdIntegration::Instance().SeenRewardAd();
  AfterSeenAd();
}

void AdIntegrationExample::GetCPM(std::string_view countryCode) {
  AdIntegration::Instance().GetCPM(countryCode);
  // No count changes here, so the screen is left alone until the delayed refresh.
  StartRoutine(RefreshSoon());
}

void AdIntegrationExample::AfterSeenAd() {
  ShowCounts();
  StartRoutine(RefreshSoon());
}

void AdIntegrationExample::ShowCounts() {
  bannerCount->text = fmt::to_string(AdIntegration::GetBannerSeenCount());
  interstitialCount->text = fmt::to_string(AdIntegration::GetInterstitialSeenCount());
  rewardCount->text = fmt::to_string(AdIntegration::GetRewardSeenCount());
}

Routine AdIntegrationExample::RefreshSoon() {
  // The module is read after this wait, so the texts show the values of that moment. Several
  // presses within a second start several routines, and each one simply writes the current figures
  // again.
  co_await WaitSeconds(1);
  const AdIntegration& module = AdIntegration::Instance();
  revenue->text = fmt::to_string(module.GetRevenue());
  conversionValue->text = fmt::to_string(AdIntegration::GetConversionValue());
  bannerCpm->text = fmt::to_string(module.bannerCPM);
  interstitialCpm->text = fmt::to_string(module.interstitialCpm);
  rewardCpm->text = fmt::to_string(module.rewardCpm);
  ShowCounts();
}

}  // namespace game
