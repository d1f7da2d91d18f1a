// Consent asked on a sheet, and remembered in the profile's preferences.
#pragma once

#include <string_view>

#include "engine/base/ref.h"
#include "platform/consent.h"

namespace platform {

class SheetConsent : public Consent, public engine::Tracked {
 public:
  // 1 when given, 0 when refused, absent until the player has answered.
  static constexpr std::string_view kPreference = "ConsentGiven";

  bool CanRequestAds() const override;
  void UpdateInformation(Callback onDone) override;
  // Answers once the player's answer is on the disk, so that no note can come before it: a kill in between would
  // leave notes that the next start asks about again.
  void ShowFormIfRequired(Callback onDone) override;

 private:
  void Answered(const Callback& onDone, std::string_view answer);
  void Stored(const Callback& onDone, bool written);

  // An answer that the disk refused counts as none for this run: it would be asked again at the next start.
  bool unsaved_ = false;
};

}  // namespace platform
