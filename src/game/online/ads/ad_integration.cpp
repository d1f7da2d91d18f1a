// Starts attribution once the player's consent is known, and passes on what it learns.
#include "game/online/ads/ad_integration.h"

#include "game/online/ads/ad_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace game {

using platform::Service;

Routine AdIntegration::Init(BannerEventCallbacks, InterstitialEventCallbacks, RewardEventCallbacks) {
  // The flag is set before the first wait, so a second call made while consent is still pending
  // ends here and attribution starts once.
  if (std::exchange(initStarted_, true)) co_return;
  while (!AdManager::HasTrackingPermissions().has_value()) co_await WaitOneFrame();
  // Reached on a refusal as well as a consent, since the wait ends on either answer. The listener
  // gets that answer before attribution starts.
  if (onTrackingAuthorisationComplete) onTrackingAuthorisationComplete(*AdManager::HasTrackingPermissions());
  StartAdjust();
}

// The session callbacks hold this object, so it must live for as long as the service may call
// them.
void AdIntegration::StartAdjust() {
  Log::Info("Starting Adjust.");
  const auto succeeded = [this](const std::string& id) {
    Log::Info("Adjust successfully created session with ID {}.", id);
    if (!id.empty()) SetAdjustAdid(id);
  };
  // A failed session may still bring an id, which is kept. The empty test spares SetAdjustAdid's
  // own error.
  const auto failed = [this](const std::string& id) {
    Log::Error("Adjust failed to create session with ID {}.", id);
    if (!id.empty()) SetAdjustAdid(id);
  };
  auto& service = Service<platform::Attribution>();
  service.Start(Service<platform::Settings>().Get("attributionAppToken"),
                {succeeded, failed, attributionChangedDelegate});
  service.GetDeviceId([](const std::string& id) { Log::Info("SDK Adid is: {}.", id); });
}

// A missing amount is sent as 0, the same as a real cost of 0.
void AdIntegration::attributionChangedDelegate(const platform::Attribution::Cost& attribution) {
  AnalyticsManager::SendEvent("adjustAttribution", {{"adjAttrCostAmount", attribution.amount.value_or(0)},
                                                    {"adjAttrCostCurrency", attribution.currency.value_or("NULL")},
                                                    {"adjAttrCostType", attribution.type.value_or("NULL")}});
}

void AdIntegration::SetAdjustAdid(const std::string& value) {
  if (value.empty()) return Log::Error("Cannot assign null or empty value to AdjustAdid.");
  adjustAdid_ = value;
  Log::Info("AdjustAdid set to {}.", value);
  Service<platform::SubscriptionAnalytics>().SetUserProperty("attributionId", value);
}

int AdIntegration::Count(std::string_view key) { return Service<platform::Preferences>().GetInt(key); }

float AdIntegration::GetRevenue() const {
  // The rates are per thousand views: 500 banners at a rate of 2 add 1000 here, which the division
  // below turns into 1.
  const float perThousand = bannerCPM * GetBannerSeenCount() + interstitialCpm * GetInterstitialSeenCount() +
                            rewardCpm * GetRewardSeenCount();
  return perThousand / 1000 + GetIapCount();
}

}  // namespace game
