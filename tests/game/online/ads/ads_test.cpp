// Rewarded ads, and the gates of interstitials.
#include "platform/ads.h"
#include "engine/base/clock.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/online/ads/ad_manager.h"
#include "platform/device.h"
#include "platform/services.h"
#include "support/game_test.h"

namespace game {
namespace {

// Plays rewarded ads and interstitials inside a booted game and checks what they pay, when they
// stop game time and what holds them back. A request hands the ad manager a callback that raises a
// counter, so a test can tell no payment, one payment and a double payment apart. Cooldown and
// daily cap are crossed by moving the game's clock, and the limits come from a remote settings
// file written into the profile.
class AdsTest : public test::GameTest {
 protected:
  void Request() {
    AdManager::ShowRewarded("SpinWheel", [this] { ++paid; });
  }
  // Sits through the interstitial if one comes.
  bool InterstitialShows() {
    // False means that nothing came up within a second. When one did, it is closed again, so the
    // next call starts from a clear screen.
    AdManager::ShowInterstitial();
    Play("wait 1");
    if (!playtest::IsFullyShown("InterstitialAd")) return false;
    Play("wait 3\ntap InterstitialAd/Close\nwait 1");
    return true;
  }
  static int RewardedViews() { return ExtendedPlayerPrefs::GetInt("RewardedVideosWatched"); }

  int paid = 0;
};

TEST_F(AdsTest, ARewardedAdPaysOnceWhenWatchedOutAndNothingWhenLeftEarly) {
  Boot(test::Veteran(25));
  Request();
  // Going back does not dismiss a rewarded ad: a second later its sheet is still up and game time
  // is still stopped.
  Play("until RewardedAd 1\nback\nwait 1\nexpect sheet RewardedAd");
  EXPECT_EQ(Time::Scale(), 0);
  Play("tap RewardedAd/Close\nwait 6");
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(Time::Scale(), 1);

  Request();
  Play("wait 6\ntap RewardedAd/Done\nwait 2");
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Time::Scale(), 1);

  // Moves past the interstitial cooldown. The interstitial that follows must neither pay the
  // earlier request again nor count as a rewarded view.
  Play("clock 91");
  ASSERT_TRUE(InterstitialShows());
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(RewardedViews(), 1);
}

TEST_F(AdsTest, AnInterstitialStandsInAndPaysUntilARewardedAdLoadsAgain) {
  Boot(test::Veteran(5));
  // Raising the failure by hand leaves no rewarded ad ready, so the request falls back to an
  // interstitial.
  platform::Service<platform::Ads>().notices[platform::AdFormat::REWARDED].loadFailed.Raise({});
  Request();
  Play("until InterstitialAd 1\nwait 3.5");
  EXPECT_EQ(paid, 0);
  Play("back\nwait 1");
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(RewardedViews(), 1);

  EXPECT_FALSE(AdManager::RewardedAdAvailable());
  Play("wait 6");
  EXPECT_TRUE(AdManager::RewardedAdAvailable());
}

TEST_F(AdsTest, InterstitialsKeepTheirCooldownAndDailyCapAcrossRestarts) {
  WriteFile("remote.json", R"({"InterstitialAdsPerDay": 2})");
  Boot(test::Veteran(20));
  platform::Service<platform::Device>().country = "";
  for (int shown = 0; shown < 2; ++shown) {
    // The cooldown refuses first, after the start and again after the first ad; 91 seconds later
    // the same call succeeds.
    EXPECT_FALSE(InterstitialShows());
    Play("clock 91");
    EXPECT_TRUE(InterstitialShows());
  }
  Restart();
  // With the cooldown over, the cap of two is what refuses, so the count must have survived the
  // restart.
  Play("clock 91");
  EXPECT_FALSE(InterstitialShows());
  EXPECT_TRUE(Logged("due to showing the days amount of them"));
  Play("clock 86400");
  EXPECT_TRUE(InterstitialShows());
  EXPECT_EQ(AdManager::InterstitialsShownToday(), 1);
}

TEST_F(AdsTest, AClockSetBackKeepsTheDailyCapForNoMoreThanADay) {
  WriteFile("remote.json", R"({"InterstitialAdsPerDay": 2})");
  // The saved day starts five days ahead, as it would after the clock was set back, and its two
  // ads already fill the cap.
  Boot(test::Veteran(20, {{"FirstInterstitialToday", FormatDateTime(options.now + std::chrono::days(5))},
                          {"InterstitialsShownToday", 2}}));
  platform::Service<platform::Device>().country = "";
  Play("clock 91");
  EXPECT_FALSE(InterstitialShows());
  EXPECT_TRUE(Logged("due to showing the days amount of them"));
  // The day is counted from the refusal, which was saved: a start that was not would move to the next start's now.
  Play("clock 3600\nwait 1");
  KillAndRestart();
  // 3600 + 83000 seconds since the refusal is more than a day of 86400, but 83000 since the
  // restart is not.
  Play("clock 83000");
  EXPECT_TRUE(InterstitialShows());
  EXPECT_EQ(AdManager::InterstitialsShownToday(), 1);
}

TEST_F(AdsTest, EachGateRefusesWithItsReason) {
  Boot(test::Veteran(20, {{"Has_Purchased_Something", 1}}));
  platform::Service<platform::Device>().country = "DE";
  const std::pair<const char*, const char*> gates[] = {
      {R"({"InterstitialAdsOn": false})", "being turned off by remote settings"},
      {R"({"InterstitialAdsLevelUnlock": 21})", "campaign not high enough"},
      {R"({"InterstitialDisableOnPurchase": true})", "user purchasing something"},
      {R"({"InterstitialExclusionList": "fr, de"})", "being in an exclusion zone"},
      {R"({"A_InterstitialOn": false})", "being turned off via ABTesting"}};
  for (const auto& [remote, reason] : gates) {
    WriteFile("remote.json", remote);
    // The game is already running when the file changes; losing and regaining focus makes it read
    // the new settings.
    Play("clock 91\nfocus off\nfocus on\nwait 0.1");
    EXPECT_FALSE(InterstitialShows()) << remote;
    EXPECT_TRUE(Logged(reason)) << remote;
  }

  // The last gate's settings are still in force here, yet ignoring the stops lets an interstitial
  // through.
  AdManager::GetNoAds();
  AdManager::ToggleBanner(true);
  EXPECT_FALSE(AdManager::BannerAdMaxShowing());
  AdManager::SetIgnoreAdStops(true);
  EXPECT_TRUE(InterstitialShows());
}

}  // namespace
}  // namespace game
