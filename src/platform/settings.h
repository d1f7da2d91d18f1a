// Keys, ids and addresses that belong to an installation instead of to the code.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

struct Settings {
  // Every key that the code asks for, and so all that a settings file may hold: a misspelt one would switch its
  // service off unseen.
  static constexpr auto kKeys = std::to_array<std::string_view>(
      {"productName", "ProductionPlayFabTitleId", "AppleLoginTitleId", "debugOpponentId", "leaderboardId",
       "storeAddress", "storeWebAddress", "storeLookupAddress", "adsSdkKey", "adsInterstitialUnitId",
       "adsRewardedUnitId", "adsBannerUnitId", "attributionAppToken", "subscriptionAnalyticsProjectKey",
       "spreadsheetAddress", "reportMailHost", "reportMailAccount", "reportMailPassword", "applicationId"});

  std::map<std::string, std::string, std::less<>> values;

  // Empty when it is not set. A key missing from the list is a fault of the code.
  std::string Get(std::string_view key) const {
    if (std::ranges::count(kKeys, key) == 0) throw std::logic_error("No setting is called " + std::string(key));
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
  }
};

}  // namespace platform
