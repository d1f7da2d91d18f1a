// The buttons that trade an ad for a reward: each pays when the ad is watched out, and not when it is left early.
#include "game/core/master_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/store/store_info.h"
#include "game/screens/wheel/ui_spin_wheel.h"
#include "support/game_test.h"

namespace game {
namespace {

// Trades ads for rewards through scripted taps, first closing the ad, which must pay nothing, then
// watching it to its end, which must pay once. Each test boots a save that puts its placement on
// offer. Because LeaveEarly runs before WatchOut, a closed ad is also shown to leave the offer
// open for another go.
class RewardedPlacementsTest : public test::GameTest {
 protected:
  void Boot(test::SavedValues values) { BootToMenu(test::Undisturbed(21, std::move(values))); }
  void LeaveEarly(const std::string& taps) { Play(taps + "\nuntil RewardedAd 2\ntap RewardedAd/Close\nwait 1"); }
  void WatchOut(const std::string& taps) { Play(taps + "\nuntil RewardedAd 2\nwait 5.5\ntap RewardedAd/Done\nwait 2"); }
  static RewardsManager& Rewards() { return MasterManager::RewardsManager(); }
};

TEST_F(RewardedPlacementsTest, ChestAdsShortenTheEpicWaitAndOpenTheBasicChest) {
  Boot({{"ForestFrenzy_hasBeenFronted", 1},
        {"BasicChests", 1},
        {"BasicChestEndTime", "2030-01-15 12:30:00"},
        {"EpicChests", 1},
        {"EpicChestEndTime", "2030-01-15 13:50:00"}});
  // A fresh epic chest waits less than an ad's hours, so the ad is made worth less to leave some wait.
  Rewards().adWatchHoursValue = 1;
  const std::string epicAd = "tap MainMenu/EpicChest\nuntil ChestOpen 2\ntap ChestOpen/Ad";
  // Rounding to whole hours absorbs the seconds that the scripts take: a wait of 1 h 50 min is
  // 1.83 and reads 2, and an hour less is 0.83 and reads 1.
  const auto hoursLeft = [] { return RoundToInt(Rewards().GetTimeRemaining(ChestTypes::EpicChest) / 3600.0); };
  LeaveEarly(epicAd);
  EXPECT_EQ(hoursLeft(), 2);
  WatchOut(epicAd);
  EXPECT_EQ(hoursLeft(), 1);

  WatchOut("tap MainMenu/BasicChest\nuntil ChestOpen 2\ntap ChestOpen/Ad");
  EXPECT_EQ(Rewards().NumberOfBasicChests(), 0);
}

TEST_F(RewardedPlacementsTest, AnAdTriplesAFullIdleChest) {
  Boot({{"PreviousIdleTimer", "2030-01-01 00:00:00"}});
  // Both are read before the first ad, since collecting changes them. With 100 coins stored, the
  // purse must end exactly 300 higher, so a closed ad that also tripled would show.
  const int coins = playtest::Look().coins, stored = Rewards().CurrentIdleCoinCoffiers();
  LeaveEarly("until IdleRewards 2\ntap IdleRewards/Triple");
  WatchOut("tap IdleRewards/Triple");
  Play("tap IdleRewards/Collect\nwait 1");
  EXPECT_EQ(playtest::Look().coins, coins + 3 * stored);
}

TEST_F(RewardedPlacementsTest, AnAdRerollsANewCardForFree) {
  Boot({{"ForestFrenzy_hasBeenFronted", 1}, {"Coins", 5000}, {"Gems", 100}});
  // With no level needed for the re-roll, the test does not depend on where the save stands in the
  // campaign.
  Rewards().RerollUnlockLevel = 0;
  Play("tap MainMenu/Battle\nuntil StageSelect 2\ntap StageSelect/Battle\nuntil BattlefieldSetUp 3");
  LeaveEarly("tap BattlefieldSetUp/BuyCard\nuntil NewCard 2\nwait 1\ntap NewCard/RerollAd");
  EXPECT_EQ(Rewards().NumberOfCardsBought(), 1);
  WatchOut("tap NewCard/RerollAd");
  EXPECT_EQ(Rewards().NumberOfCardsBought(), 2);
  Play("expect gems 100");
}

TEST_F(RewardedPlacementsTest, AnAdBuysAChallengeTry) {
  Boot({{"ForestFrenzy_hasBeenFronted", 1},
        {"ForestFrenzy_timesAttempted", 3},
        {"ForestFrenzy_resetTime", "2030-01-15 18:00:00"}});
  LeaveEarly("tap Nav/Challenges\nuntil Challenges 2\ntap Challenges/ForestFrenzy");
  // The tap starts from the challenge list, so it also proves that the closed ad did not let the
  // player in.
  WatchOut("tap Challenges/ForestFrenzy");
  Play("expect panels BattlefieldSetUp");
}

TEST_F(RewardedPlacementsTest, AnAdPaysTheStoresFreeCoins) {
  Boot({{"ForestFrenzy_hasBeenFronted", 1}});
  Play("tap Nav/Store\nuntil Store 2");
  // The reward is asked of the store instead of written out, so a change of its size does not
  // break the test.
  const int coins = playtest::Look().coins, paid = MasterManager::StoreInfo().CoinsFromAdWatch();
  LeaveEarly("tap Store/FreeCoins");
  EXPECT_EQ(playtest::Look().coins, coins);
  EXPECT_EQ(MasterManager::StoreInfo().AdsWatchedString(), "0/3");
  WatchOut("tap Store/FreeCoins");
  EXPECT_EQ(playtest::Look().coins, coins + paid);
  EXPECT_EQ(MasterManager::StoreInfo().AdsWatchedString(), "1/3");
}

TEST_F(RewardedPlacementsTest, AnAdSpinsTheWheel) {
  Boot({{"ForestFrenzy_hasBeenFronted", 1}});
  Rewards().IncrementSpinWheelSpins();
  // Read after the increment above, so that whatever it adds is not taken for the ad's spin.
  const int spins = UI_SpinWheel::TotalSpins();
  LeaveEarly("tap MainMenu/SpinWheel\nuntil SpinWheel 2\ntap SpinWheel/SpinAd");
  EXPECT_EQ(UI_SpinWheel::TotalSpins(), spins);
  WatchOut("tap SpinWheel/SpinAd");
  EXPECT_EQ(UI_SpinWheel::TotalSpins(), spins + 1);
}

}  // namespace
}  // namespace game
