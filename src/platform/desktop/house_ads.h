// Ads for the game's own toys, shown on sheets.
#pragma once

#include "platform/ads.h"

namespace platform {

// An ad goes from Load through Show to Finish, which the sheet's answer calls.
class HouseAds : public Ads, public engine::Tracked {
 public:
  void Initialise(std::string_view sdkKey, engine::Action onInitialised) override;
  // Only whether there is an id is kept, for the debugger's sheet; an empty one counts as none.
  void SetUserId(std::string_view id) override { hasUserId_ = !id.empty(); }
  void Load(AdFormat format, std::string_view adUnitId) override;
  void Show(AdFormat format, std::string_view adUnitId, std::string_view placement) override;
  void CreateBanner(std::string_view) override { hasBanner_ = true; }
  void SetBannerShown(bool shown) override;
  void ShowDebugger() override;

 private:
  using Notice = engine::Event<const AdInfo&> Notices::*;

  void RaiseLater(AdFormat format, Notice notice, const AdInfo& ad);
  // `notice` picks the event within the format's own set: REWARDED with &Notices::hidden raises
  // notices[REWARDED].hidden.
  void Raise(AdFormat format, Notice notice, const AdInfo& ad) { (notices[format].*notice).Raise(ad); }
  void Finish(AdFormat format, const AdInfo& ad, std::string_view answer);

  engine::EnumArray<AdFormat, bool> loaded_;
  // `showing_` holds from Show to Finish and is shared by the formats.
  bool showing_ = false, hasBanner_ = false, hasUserId_ = false;
};

}  // namespace platform
