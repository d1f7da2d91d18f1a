// Consent asked on a sheet, and remembered in the profile's preferences.
#pragma once

#include <string_view>

#include "platform/consent.h"

namespace platform {

class SheetConsent : public Consent {
 public:
  // 1 when given, 0 when refused, absent until the player has answered.
  static constexpr std::string_view kPreference = "ConsentGiven";

  bool CanRequestAds() const override;
  void UpdateInformation(Callback onDone) override;
  void ShowFormIfRequired(Callback onDone) override;
};

}  // namespace platform
