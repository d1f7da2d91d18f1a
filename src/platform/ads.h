// Full-screen ads and the banner.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/named_enum.h"

namespace platform {

NAMED_ENUM(AdFormat, INTERSTITIAL, REWARDED)

struct AdInfo {
  std::string adUnitId{};
  std::string placement{};
  std::string network{};
  std::optional<std::string> waterfall{};
  // Only in the notice of a failure.
  std::string error{};
};

class Ads {
 public:
  // Every load is answered. A show gives `displayFailed`, or `displayed`, perhaps `rewardReceived`, and `hidden`.
  struct Notices {
    engine::Event<const AdInfo&> loaded, loadFailed, displayFailed, displayed, clicked, rewardReceived, hidden;
  };

  virtual ~Ads() = default;

  engine::EnumArray<AdFormat, Notices> notices;

  virtual void Initialise(std::string_view sdkKey, engine::Action onInitialised) = 0;
  virtual void SetUserId(std::string_view id) = 0;
  virtual void Load(AdFormat format, std::string_view adUnitId) = 0;
  virtual void Show(AdFormat format, std::string_view adUnitId, std::string_view placement = {}) = 0;
  // It lies at the bottom centre and starts hidden.
  virtual void CreateBanner(std::string_view adUnitId) = 0;
  virtual void SetBannerShown(bool shown) = 0;
  virtual void ShowDebugger() = 0;
};

}  // namespace platform
