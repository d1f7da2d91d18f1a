// The wallet and the reward economy: prices, draws, chest timers, the idle chest and compensation.
#include "game/progression/rewards/rewards_manager.h"

#include <gmock/gmock.h>

#include <ranges>

#include "game/battle/army/army_manager.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/core/variables.h"
#include "game/progression/wallet/inventory_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

using test::Undisturbed;
using test::Veteran;
using testing::ElementsAre;
using enum ChestTypes;

// Runs the wallet and RewardsManager in a booted game with a chosen save, moving the player's
// clock instead of waiting and restarting to see what was kept. Earnings gather in the round or
// the idle chest and reach the wallet when banked or claimed, while chests, cards and rerolls
// answer with the id of a kind. Times are in seconds, hence this constant.
constexpr int kHour = 3600;

class EconomyTest : public test::GameTest {
 protected:
  static RewardsManager& Rewards() { return MasterManager::RewardsManager(); }
  static InventoryManager& Wallet() { return MasterManager::InventoryManager(); }
  static int Coins() { return Wallet().GetAmountOfCurrency(Currency::Coins); }
};

TEST_F(EconomyTest, ARoundIsBankedOnceAndOnlyItsCoinsTriple) {
  Boot(Veteran(8));
  Wallet().AddToRewardsThisRound(120, Currency::Coins);
  Wallet().AddToRewardsThisRound(5, Currency::Gems);
  Wallet().TripleRewardsThisRound();
  Wallet().EndRound();
  // A second call must add nothing: the coins come to 3 * 120 = 360, where a round banked twice
  // would give 720.
  Wallet().EndRound();
  Restart();
  Play("expect coins 360\nexpect gems 5");
}

TEST_F(EconomyTest, SpendingTooMuchChangesNothingAndOffersTheMiniStore) {
  BootToMenu(Undisturbed(8, {{"Coins", 50}}));
  EXPECT_FALSE(Wallet().RemoveFromCurrencies(1, Currency::StableExpansion));
  EXPECT_FALSE(Wallet().RemoveFromCurrencies(51, Currency::Coins));
  Play("until MiniStore 2\nexpect coins 50");
  EXPECT_TRUE(Wallet().RemoveFromCurrencies(50, Currency::Coins));
  EXPECT_EQ(Coins(), 0);
}

// The weights add up to 100 but a draw has 101 outcomes, and the spare one falls to Normal.
// 101,000 draws give about 1,000 per outcome, so 70 + 1 make 71,000 and 5 make 5,000; the margins
// allow for chance.
TEST(Rarity, FollowsTheWeightsAndGivesTheRestToNormal) {
  EnumArray<AnimalRarity, int> counts;
  for (int i = 0; i < 101'000; ++i) ++counts[RewardsManager::GetRarity(std::array{70, 25, 5})];
  EXPECT_NEAR(counts[AnimalRarity::Normal], 71'000, 500);
  EXPECT_NEAR(counts[AnimalRarity::Legendary], 5'000, 250);
  EXPECT_EQ(RewardsManager::GetRarity({}), AnimalRarity::Normal);
  EndRun();
}

TEST_F(EconomyTest, CardPricesRoundToHalvesAndStopAtTheFinalCost) {
  Boot(Veteran(8));
  Rewards().cardCostCurve = Curve::Linear();
  Rewards().cardInitialCost = 10;
  Rewards().cardFinalCost = 100;
  Rewards().cardPurchasesToReachFinal = 50;
  Rewards().cardPurchaseMultiplier = 1;
  std::vector<int> prices;
  for (int card = 1; card <= 60; ++card) {
    Rewards().BuyCard();
    if (card <= 2 || card == 60) prices.push_back(Rewards().CurrentCostForCard());
  }
  // The price after n cards is 10 + 90 * n / 50. One card gives 11.8, rounded to 12; two give
  // 13.6, rounded to 13.5 and cut to 13. From the fiftieth on it stays at 100.
  EXPECT_THAT(prices, ElementsAre(12, 13, 100));
  EXPECT_EQ(Rewards().GetCompensationCoinsGiven(), 500);
}

TEST_F(EconomyTest, TheEarlyDeckDealsFromTheNewestUnlockBackwards) {
  Boot(Veteran(8));
  auto unlocks = MasterManager::AnimalsContainer().GetAllAnimalUnlockLocations();
  // Leaves the kinds unlocked before level 8. With unlocks A, B, C in order, the cards come as C,
  // B, A and then C again.
  std::erase_if(unlocks, [](auto unlock) { return unlock.level >= 8; });
  ASSERT_GE(unlocks.size(), 3u);
  for (auto unlock = unlocks.rbegin(); unlock != unlocks.rend(); ++unlock) {
    EXPECT_EQ(Rewards().BuyCard(), unlock->unitID);
  }
  EXPECT_EQ(Rewards().BuyCard(), unlocks.back().unitID);
}

TEST_F(EconomyTest, ARerollNeverGivesABannedKind) {
  Boot(Veteran(8));
  // Each kind drawn is banned at once, so the pool shrinks until RerollCard answers -1. The check
  // after the loop makes sure that at least one kind was drawn.
  for (int id = Rewards().RerollCard(); id != -1; id = Rewards().RerollCard()) {
    ASSERT_THAT(Rewards().RerollBanList, testing::Not(testing::Contains(id)));
    Rewards().AddToRerollBanList(id);
  }
  EXPECT_FALSE(Rewards().RerollBanList.empty());
}

TEST_F(EconomyTest, ChestsWaitOneAtATimeAcrossARestart) {
  Boot(Veteran(8));
  Wallet().AddToChests(1, EpicChest);
  const int wait = Rewards().GetTimeRemaining(EpicChest);
  // The first chest must still be waiting after the 600 seconds below, when a second one arrives
  // that may not restart its wait.
  ASSERT_GT(wait, 700);
  player().MoveClock(600);
  Wallet().AddToChests(1, EpicChest);
  Restart();
  EXPECT_NEAR(Rewards().GetTimeRemaining(EpicChest), wait - 600, 30);

  Rewards().SkipChestTimer(EpicChest);
  const auto& queue = Rewards().onboardingRewardQueueEpic;
  EXPECT_EQ(Rewards().OpenChest(EpicChest), static_cast<int>(queue.at(0)));
  EXPECT_EQ(Rewards().GetTimeRemaining(EpicChest), wait) << "the second chest starts its wait";
  Rewards().SkipChestTimer(EpicChest);
  EXPECT_EQ(Rewards().OpenChest(EpicChest), static_cast<int>(queue.at(1)));
  EXPECT_EQ(Rewards().GetTimeRemaining(EpicChest), 0);

  Wallet().AddToChests(1, BasicChest);
  Rewards().SubtractTimeFromChest(BasicChest);
  EXPECT_EQ(Rewards().GetTimeRemaining(BasicChest), 0) << "the ad promises to open it now";
}

TEST_F(EconomyTest, TheIdleChestFillsByWholeMinutesUpToItsCapAndNeverGoesNegative) {
  Boot(Veteran(8));
  const auto after = [&](double seconds) {
    player().MoveClock(seconds);
    Rewards().UpdateIdleChest();
    return Rewards().CurrentIdleCoinCoffiers();
  };
  // Assumes a whole number of coins a minute: at 100 an hour this would be 1, and ninety minutes
  // would pay more than 90 * perMinute.
  const int perMinute = Rewards().CurrentIdleCoinRate() / 60;
  EXPECT_EQ(after(59.99), perMinute) << "the minute has turned";
  EXPECT_EQ(after(89 * 60), 90 * perMinute);
  // The clock now stands before the chest's start, which counts as no time. The 1000 hours that
  // follow go far beyond the capacity, which is in hours.
  EXPECT_EQ(after(-48 * kHour), 0);
  const int cap = after(1000 * kHour);
  EXPECT_EQ(cap, Rewards().idleChestCapacity * 60 * perMinute);

  // Read before the claim empties the chest. Claiming with true triples the coins but not the
  // gems, and the second claim finds nothing to pay.
  const int gems = Rewards().CurrentIdleGemCoffiers();
  Rewards().ClaimIdleChest(true);
  Rewards().ClaimIdleChest(true);
  EXPECT_EQ(Coins(), 3 * cap);
  EXPECT_EQ(Wallet().GetAmountOfCurrency(Currency::Gems), gems);
}

TEST_F(EconomyTest, MinuteUpdatesPayTheHourlyRateWithNoFractionCut) {
  Boot(Veteran(8));
  const auto anHourOfMinutes = [&] {
    for (int minute = 0; minute < 60; ++minute) {
      player().MoveClock(60);
      Rewards().UpdateIdleChest();
    }
  };
  // A minute at 7 an hour earns 7/60 of a coin; were each update cut to whole coins, the hour
  // would pay 0, and 60 instead of 100 at the last rate. The claim empties the chest before each
  // rate starts.
  for (const int rate : {1, 7, 59, 100}) {
    Rewards().baseIdleCoinAmount = Rewards().baseIdleGemAmount = rate;
    Rewards().ClaimIdleChest(false);
    anHourOfMinutes();
    EXPECT_EQ(Rewards().CurrentIdleCoinCoffiers(), rate);
    EXPECT_EQ(Rewards().CurrentIdleGemCoffiers(), rate);
  }
}

TEST_F(EconomyTest, AnIdleHourSplitByARestartBetweenMinutesStillPaysItsGem) {
  Boot(Veteran(120));
  ASSERT_EQ(Rewards().CurrentIdleGemRate(), 1);
  const int coinRate = Rewards().CurrentIdleCoinRate();
  const auto minutes = [&](int count) {
    for (int minute = 0; minute < count; ++minute) {
      player().MoveClock(60);
      Rewards().UpdateIdleChest();
    }
  };
  // 29 minutes, half a minute and 31 minutes make 60 whole minutes and 30 seconds. Losing the part
  // before the restart would leave 0 gems, and the odd half minute adds no coins.
  minutes(29);
  player().MoveClock(30);
  Restart();
  minutes(31);
  EXPECT_EQ(Rewards().CurrentIdleGemCoffiers(), 1);
  EXPECT_EQ(Rewards().CurrentIdleCoinCoffiers(), coinRate);
}

TEST_F(EconomyTest, AClockSetBackNeverStretchesAChestOrTheDailyGift) {
  const std::string fiveDaysOn = "2030-01-20 12:00:00";
  Boot(Veteran(8, {{"BasicChests", 1},
                   {"BasicChestEndTime", fiveDaysOn},
                   {"EpicChests", 1},
                   {"EpicChestEndTime", fiveDaysOn},
                   {"NextVIPRewardTime", fiveDaysOn}}));
  // A chest may need no longer than its own wait times the VIP multiplier; an end further off is
  // pulled in to that.
  const auto chestsWaitTheirLength = [&](const char* when) {
    for (const ChestTypes type : {BasicChest, EpicChest}) {
      const int hours =
          Variables::GetInt(type == BasicChest ? Variables::waitTimeForBasicChest : Variables::waitTimeForEpicChest);
      EXPECT_NEAR(Rewards().GetTimeRemaining(type), hours * kHour * Rewards().vipTimerMultiplier, 30) << when;
    }
  };
  chestsWaitTheirLength("saved ends five days on");
  EXPECT_FALSE(Rewards().TimeToGetPremiumRewards());
  Restart();
  chestsWaitTheirLength("saved as pulled in");
  player().MoveClock(24 * kHour + 1);
  EXPECT_TRUE(Rewards().TimeToGetPremiumRewards()) << "saved as pulled in";

  Rewards().CollectVIPRewards();
  // The gift was just collected and is due in 24 hours; two days back on the clock would make that
  // 72. It is pulled in to 24, so a day and a second later it is due.
  player().MoveClock(-48 * kHour);
  chestsWaitTheirLength("a clock set back while running");
  EXPECT_FALSE(Rewards().TimeToGetPremiumRewards());
  player().MoveClock(24 * kHour + 1);
  EXPECT_TRUE(Rewards().TimeToGetPremiumRewards()) << "a clock set back while running";
}

TEST_F(EconomyTest, CompensationIsPaidOncePerVersion) {
  Boot(Veteran(8));
  // Each is saved at the end of its frame.
  Rewards().QueueErrorCompensation();
  Play("wait 0.1");
  KillAndRestart();
  EXPECT_EQ(Rewards().GiveErrorCompensation().chestsGiven, 1);
  Play("wait 0.1");
  KillAndRestart();
  EXPECT_EQ(Rewards().NumberOfEpicChests(), 1);
  Rewards().QueueErrorCompensation();
  EXPECT_EQ(Rewards().GiveErrorCompensation().chestsGiven, 0);
}

TEST_F(EconomyTest, DamagedValuesAreDroppedOrRedrawn) {
  Boot(Veteran(8, {{"OnboardingRewardIndexBasic", -4},
                   {"CardsBoughtSinceLastUnlock", -9},
                   {"SpinWheelSpinsToday", -2},
                   {"LuckyBoostEpic", 777},
                   {"AnimalUnlockFrontingID", 555},
                   {"BasicChests", 1},
                   {"BasicChestEndTime", "soon"}}));
  const auto& catalogue = MasterManager::AnimalsContainer();
  EXPECT_EQ(Rewards().GetTimeRemaining(BasicChest), 0);
  // Each damaged index, count or id must still lead to a kind in the catalogue; 777 is none, so
  // the lucky boost is drawn anew.
  for (const int id : {Rewards().OpenChest(BasicChest), Rewards().BuyCard(), Rewards().LuckyBoostEpic()}) {
    EXPECT_TRUE(catalogue.FindAnimal(id)) << id;
  }
  EXPECT_EQ(Rewards().SpinWheelSpins(), 0);
  EXPECT_EQ(Rewards().ShowAnimalUnlock(), -1);
}

TEST_F(EconomyTest, AKindQueuedForItsUnlockTwiceOrUnknownIsDroppedAtTheStart) {
  Boot(Veteran(100, {{"UnlockQueue", "5-999-5-7-7"}}));
  // Adding a kind writes the queue out again, which shows what the load kept: the unknown 999 is
  // gone, and 5 and 7 stay once each, in order.
  Rewards().UnlockAnimal(9);
  EXPECT_EQ(ExtendedPlayerPrefs::GetString("UnlockQueue"), "5-7-9");
}

TEST_F(EconomyTest, LateUnlocksQueueUpAheadOfTheOdds) {
  Boot(Veteran(100));
  Play("expect level 100");
  const auto lastOf = [](AnimalRarity rarity) {
    const auto& kinds = MasterManager::AnimalsContainer().AllAnimals();
    return std::ranges::find(kinds | std::views::reverse, rarity, &AnimalUnit::rarity)->id;
  };
  const int normal = lastOf(AnimalRarity::Normal), epic = lastOf(AnimalRarity::Epic);
  const int legendary = lastOf(AnimalRarity::Legendary);
  for (const int id : {normal, legendary, epic}) Rewards().UnlockAnimal(id);
  Restart();
  // The epic chest takes the epic kind although two others were queued before it; the card takes
  // the normal one and the basic chest the one left.
  EXPECT_EQ(Rewards().OpenChest(EpicChest, false), epic);
  EXPECT_EQ(Rewards().BuyCard(), normal);
  EXPECT_EQ(Rewards().OpenChest(BasicChest, false), legendary);

  const auto& catalogue = MasterManager::AnimalsContainer();
  for (const int id : {normal, legendary, epic}) MasterManager::ArmyManager().AddToArmy(id);
  // Weights are for Normal, Epic and Legendary in turn. 101 covers all the outcomes of a draw;
  // with 100, one would still fall to Normal and the test would fail now and then.
  Rewards().basicChestOdds = {101, 0, 0};
  Rewards().epicChestOdds = {0, 101, 0};
  Rewards().cardBuyingOdds = {0, 0, 101};
  EXPECT_EQ(catalogue.GetAnimalRarity(Rewards().OpenChest(BasicChest, false)), AnimalRarity::Normal);
  EXPECT_EQ(catalogue.GetAnimalRarity(Rewards().OpenChest(EpicChest, false)), AnimalRarity::Epic);
  EXPECT_EQ(catalogue.GetAnimalRarity(Rewards().BuyCard()), AnimalRarity::Legendary);
}

}  // namespace
}  // namespace game
