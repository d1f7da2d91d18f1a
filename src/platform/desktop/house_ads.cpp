// Ads for the game's own toys, shown on sheets.
#include "platform/desktop/house_ads.h"

#include "engine/scene/world.h"
#include "platform/services.h"
#include "platform/sheets.h"

namespace platform {
namespace {

AdInfo HouseAd(std::string_view adUnitId, std::string_view placement = {}) {
  return {.adUnitId = std::string(adUnitId), .placement = std::string(placement), .network = "House"};
}

}  // namespace

void HouseAds::Initialise(std::string_view, engine::Action onInitialised) {
  engine::World::Current().Post(std::move(onInitialised));
}

// No ad is fetched: the format counts as ready at once, and only the notice waits its turn. The
// flag is per format, whatever the unit id, so two loads in a row still allow one show.
void HouseAds::Load(AdFormat format, std::string_view adUnitId) {
  loaded_[format] = true;
  RaiseLater(format, &Notices::loaded, HouseAd(adUnitId));
}

// One ad shows at a time across the formats, and a show uses up its load. After one Load, a second
// Show fails with "Another ad is showing" while the first sheet is up, and with "No ad is loaded"
// once that has been answered.
void HouseAds::Show(AdFormat format, std::string_view adUnitId, std::string_view placement) {
  AdInfo ad = HouseAd(adUnitId, placement);
  if (showing_ || !loaded_[format]) {
    ad.error = showing_ ? "Another ad is showing" : "No ad is loaded";
    return RaiseLater(format, &Notices::displayFailed, ad);
  }
  Service<Sheets>().Show({.name = format == AdFormat::REWARDED ? sheet::kRewardedAd : sheet::kInterstitialAd,
                          .onAnswer = engine::Bind(*this, &HouseAds::Finish, format, ad)});
  // Reached only when a sheet went up: a refused show keeps its load, which can be used after the
  // current ad ends.
  loaded_[format] = false;
  showing_ = true;
  RaiseLater(format, &Notices::displayed, ad);
}

// Whatever the answer, the ad is over. The flag is cleared before the notices go out, so a
// listener told of `hidden` can show the next loaded ad.
void HouseAds::Finish(AdFormat format, const AdInfo& ad, std::string_view answer) {
  showing_ = false;
  // Posted one by one, so that a listener's fault cannot swallow the notice that lets play resume.
  if (answer == "Watched") RaiseLater(format, &Notices::rewardReceived, ad);
  RaiseLater(format, &Notices::hidden, ad);
}

// Asking before CreateBanner shows nothing, and creating the banner later does not make up for it:
// this has to be called again.
void HouseAds::SetBannerShown(bool shown) { Service<Sheets>().SetBannerShown(shown && hasBanner_); }

void HouseAds::ShowDebugger() {
  const auto state = [](bool ready) { return ready ? "ready" : "none"; };
  Service<Sheets>().Show({.name = sheet::kAdDebugger,
                          .rows = {{"Interstitial", state(loaded_[AdFormat::INTERSTITIAL])},
                                   {"Rewarded", state(loaded_[AdFormat::REWARDED])},
                                   {"Banner", state(hasBanner_)},
                                   {"User id", state(hasUserId_)}}});
}

void HouseAds::RaiseLater(AdFormat format, Notice notice, const AdInfo& ad) {
  engine::World::Current().Post(engine::Bind(*this, &HouseAds::Raise, format, notice, ad));
}

}  // namespace platform
