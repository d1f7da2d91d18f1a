// Daily missions, from the saved set to the tab's claims and ticket rewards.
#include <gmock/gmock.h>

#include "engine/base/data.h"
#include "engine/base/strings.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "game/battle/army/army_manager.h"
#include "game/core/master_manager.h"
#include "game/progression/missions/mission_manager.h"
#include "game/progression/missions/missions_stats.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/missions/ui_missions_screen.h"
#include "game/ui/localisation/loc_ids.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/ui_currency_panel.h"
#include "support/game_test.h"

namespace game {
namespace {

// Follows the daily missions from the saved set through claiming on the tab to the ticket rewards,
// and checks the reading of their table. Progress is set directly on the manager's current
// missions, then claims are tapped by script and the wallet shows what was paid.
// OpenTabWithAllComplete swaps in ticket rewards whose amounts add up without ambiguity, so one
// sum tells which were paid. Several cases leave, restart or kill the game while the ticket bar is
// still filling, because payment must not depend on the bar getting there.
class DailyMissionsTest : public test::GameTest {
 protected:
  static MissionManager& Today() { return MasterManager::MissionManager(); }

  // With every mission complete, and ticket rewards that are told apart by their number of stable slots.
  void OpenTabWithAllComplete() {
    BootToMenu(test::Undisturbed(8));
    for (Mission& mission : Today().currentMissions) mission.progress = mission.goal;
    auto& items = MasterManager::RewardsManager().ticketRewardItems;
    items.clear();
    // Paying 1, 10 and 100 makes the sum readable digit by digit: 11 means the first two rewards
    // once each, 111 all three, and 121 would mean the second was paid twice. The last threshold
    // is the day's whole number of tickets, so it takes every claim to reach it.
    for (const auto& [tickets, slots] : {std::pair{4, 1}, {10, 10}, {Today().TotalNumberOfTickets(), 100}}) {
      items.push_back({tickets, RewardTypes::Currency, {}, Currency::StableExpansion, slots});
    }
    Play("tap Nav/Missions\nuntil Missions");
  }
  // Taps each Claim as soon as it can be reached: a row below the fold rises only once the bar has filled.
  void ClaimAllInAHurry() {
    while (Today().HasCompletedUnclaimedMissions()) Play(Offers("Missions/Claim") ? "tap Missions/Claim" : "wait 0.1");
  }
  static int SlotsPaid() { return MasterManager::InventoryManager().GetAmountOfCurrency(Currency::StableExpansion); }
};

TEST_F(DailyMissionsTest, ASetSurvivesARestartAndIsReplacedAfterADay) {
  Boot(test::Veteran(8));
  // A copy, so that the id and goal remain to compare with after the restart has loaded the set
  // anew.
  const Mission first = Today().currentMissions.at(0);
  // Far more than the goal; the check after the restart expects the progress to have stopped at
  // the goal.
  Today().AddToMissionProgress(first.missionID, 1'000'000);
  Today().ClaimMission(first);
  const int tickets = Today().NumberOfTickets();
  ASSERT_GT(tickets, 0);
  Restart();
  EXPECT_EQ(Today().currentMissions.at(0).progress, first.goal);
  EXPECT_EQ(Today().NumberOfTickets(), tickets);
  // The same set still holds right after the restart. Only once a full day has passed is it
  // replaced, and its tickets go with it.
  EXPECT_FALSE(Today().CheckForNewMissions());
  player().MoveClock(24 * 3600);
  EXPECT_TRUE(Today().CheckForNewMissions());
  EXPECT_EQ(Today().NumberOfTickets(), 0);
}

TEST_F(DailyMissionsTest, AClockSetBackNeverStretchesTheDay) {
  Boot(test::Veteran(8));
  // Thirty days back would leave the saved end time about a month away. The time left must be held
  // to one day, both at once and after a restart.
  player().MoveClock(-30 * 24 * 3600);
  EXPECT_FALSE(Today().CheckForNewMissions());
  EXPECT_LE(Today().GetSecondsRemaining(), 24 * 3600);
  Restart();
  EXPECT_LE(Today().GetSecondsRemaining(), 24 * 3600);
}

TEST_F(DailyMissionsTest, DamagedTextMakesANewSet) {
  for (const char* text : {"", "OpenChests:Easy", "OpenChests:Easy:0:False", "Nonsense:9:1:True"}) {
    // The end time in 2040 would keep the saved set alive, so a new set can only come from the
    // text being refused. The new set must also bring its own end time, within a day.
    Boot(test::Veteran(8, {{"DailyMissions", text}, {"DailyMissionsEndTime", "2040-01-01 00:00:00"}}));
    EXPECT_EQ(Today().currentMissions.size(), 6u) << text;
    EXPECT_LE(Today().GetSecondsRemaining(), 24 * 3600);
  }
}

TEST_F(DailyMissionsTest, EveryDayCanReachTheLastTicketReward) {
  Boot(test::Veteran(8));
  const int last = MasterManager::RewardsManager().ticketRewardItems.back().ticketUnlockThreshold;
  // Sets are generated thirty times over, as a single one that reaches the last threshold would
  // say little about the others.
  for (int day = 0; day < 30; ++day) {
    Today().currentMissions = Today().GenerateNewMissions();
    // The list was assigned directly, so the ticket counts must be brought up to date before the
    // total is read.
    Today().RefreshTicketCounts();
    EXPECT_GE(Today().TotalNumberOfTickets(), last);
    // Comparing addresses checks two things: the search returns the entry in the list itself, not
    // a copy, and no id occurs twice, since a second entry with the same id would find the first.
    for (const Mission& mission : Today().currentMissions) EXPECT_EQ(Today().FindMission(mission.missionID), &mission);
  }
}

TEST_F(DailyMissionsTest, ClaimingAllInAHurryPaysEveryTicketRewardOnce) {
  OpenTabWithAllComplete();
  ClaimAllInAHurry();
  // Leaving the tab and coming back gives the rewards a chance to be paid again, which must not
  // happen.
  Play("wait 2\ntap Nav/Home\nuntil MainMenu\ntap Nav/Missions\nuntil Missions\nwait 2");
  EXPECT_EQ(SlotsPaid(), 111);
}

TEST_F(DailyMissionsTest, ACompleteRowOffersNoGoAndANewDayEmptiesTheBar) {
  OpenTabWithAllComplete();
  EXPECT_FALSE(Offers("Missions/Go"));
  // 90000 s is 25 hours, so the day is over and a new set stands on the open tab, with unfinished
  // missions that offer Go.
  Play("tap Missions/Claim\nclock 90000\nwait 2\nexpect buttons Missions/Go");
  EXPECT_EQ(MasterManager::UIManager().missionsScreen->fillBar->Value(), 0);
}

TEST_F(DailyMissionsTest, LeavingTheTabPaysARewardThatTheBarWasStillFillingTowards) {
  OpenTabWithAllComplete();
  ClaimAllInAHurry();
  // There is no wait between the last claim and leaving, so the bar is still on its way when the
  // tab closes.
  Play("tap Nav/Home\nuntil MainMenu");
  EXPECT_EQ(SlotsPaid(), 111);
}

TEST_F(DailyMissionsTest, ASecondTapOnAClaimedRowFindsItStillThereAndPaysNothing) {
  BootToMenu(test::Undisturbed(8));
  Mission& done = Today().currentMissions.front();
  done.progress = done.goal;
  Play("tap Nav/Missions\nuntil Missions");
  // Taken before the claim, so that both taps hit the same spot however the rows move afterwards.
  const Vec2 claim = Where("Missions/Claim");
  const int coins = playtest::Look().coins;
  // A double tap: the second must find the claimed row, not the button of the row that would follow it up.
  Play(fmt::format("tap {0},{1}\ntap {0},{1}\nwait 1\nexpect panels Missions", claim.x, claim.y));
  EXPECT_TRUE(done.claimed);
  // The difference must equal one reward for this mission's difficulty; a second payment would
  // double it.
  EXPECT_EQ(playtest::Look().coins - coins, MissionsStats::StatsById().at(done.missionID).coinReward[done.difficulty]);
  // The claimed row has sunk once the bar filled, and the next stands in its place.
  EXPECT_EQ(Where("Missions/Go"), claim);
}

// Paid with the claim, the ticket bar's gems reach the currency bar only when the ticket bar reaches their mark, at the
// end of its fill, even when something else redraws the currency bar meanwhile.
TEST_F(DailyMissionsTest, ATicketRewardReachesTheCurrencyBarOnlyWithTheTicketBar) {
  BootToMenu(test::Undisturbed(8));
  Mission& done = Today().currentMissions.front();
  done.progress = done.goal;
  // The only reward's threshold is set to just what this one mission gives, so a single claim
  // reaches it exactly.
  const int tickets = MissionsStats::StatsById().at(done.missionID).ticketReward[done.difficulty];
  MasterManager::RewardsManager().ticketRewardItems = {{tickets, RewardTypes::Currency, {}, Currency::Gems, 1000}};
  Play("tap Nav/Missions\nuntil Missions\ntap Missions/Claim\nwait 0.2");
  auto& wallet = MasterManager::InventoryManager();
  // One coin is added to make the currency bar redraw while the ticket bar is still filling.
  wallet.AddToCurrencies(1, Currency::Coins);
  // A reference to the label's text, so the same name shows the new value after the wait.
  const std::string& bar = MasterManager::UIManager().currencyPanel->gemsText->text;
  // The wallet already holds the 1000 gems and the label still leaves them out: with 1050 in the
  // wallet it reads 50.
  EXPECT_EQ(bar, std::to_string(wallet.GetAmountOfCurrency(Currency::Gems) - 1000));
  Play("wait 1");
  EXPECT_EQ(bar, std::to_string(wallet.GetAmountOfCurrency(Currency::Gems)));
}

// An interruption, and whether the game is then killed rather than quit.
struct Interruption {
  const char* script;
  bool killed;
  friend void PrintTo(const Interruption& cut, std::ostream* out) {
    *out << '"' << cut.script << (cut.killed ? "\", then killed" : "\"");
  }
};

// Each interruption runs as a case of its own on the fixture above, with the same rewards of 1, 10
// and 100 slots.
class InterruptedTicketBarTest : public DailyMissionsTest, public testing::WithParamInterface<Interruption> {};

TEST_P(InterruptedTicketBarTest, StillPaysWhatWasEarnedAndNoMore) {
  const auto [script, killed] = GetParam();
  OpenTabWithAllComplete();
  Play("tap Missions/Claim");
  Play(script);
  // The first claim passes the thresholds of 4 and 10 but not the day's total, so 1 + 10 = 11
  // slots are due. This earlier check is made only where the script gave the bar time or a reason
  // to settle and no kill follows.
  if (*script && !killed) EXPECT_EQ(SlotsPaid(), 11) << "paid before the game stops";
  // A kill gives the game no orderly end in which to save, so whatever is found afterwards was
  // written before it.
  killed ? KillAndRestart() : Restart();
  EXPECT_EQ(SlotsPaid(), 11);
}

INSTANTIATE_TEST_SUITE_P(By, InterruptedTicketBarTest,
                         testing::Values(Interruption{"", false}, Interruption{"tap Nav/Home\nwait 2", false},
                                         Interruption{"focus off\nfocus on\nwait 2", false},
                                         Interruption{"focus off", true}, Interruption{"clock 90000\nwait 2", false},
                                         // The rewards go in the claim's write, before the bar has reached them.
                                         Interruption{"", true}));

constexpr std::string_view kHeader = "MissionID\tGoals\tCoinReward\tGemReward\tTicketReward\tDescription";

// A whole table under the header: a row for each type in the order of Missions, all alike but KillAnimals's.
std::string MissionTable(std::string_view header, std::string_view killAnimals) {
  // Rows end in a carriage return and a line feed, so the last cell of each must be read without
  // the stray character.
  std::string text = fmt::format("{}\r\n", header);
  for (const std::string_view type : EnumNames<Missions>()) {
    text += type == "KillAnimals" ? fmt::format("{}\r\n", killAnimals)
                                  : fmt::format("{}\t1,1,1\t1,1,1\t1,1,1\t1,1,1\tMission_OpenAnimalChests\r\n", type);
  }
  return text;
}

TEST(MissionTable, ReadsWholeRowsAndRefusesAnyBadCellNamingItsRow) {
  // Swapped columns still pay what their names say.
  MissionsStats::ReadFromString(
      MissionTable(ReplaceAll(std::string(kHeader), "CoinReward\tGemReward", "GemReward\tCoinReward"),
                   "KillAnimals\t1,2,3\t7,8,9\t4, 5 ,6\t10,11,12\tMission_KillEnemyAnimals"));
  // Index 1 is the second mission type, as the stats are kept in the order of the table's rows.
  const auto& read = MissionsStats::Stats().at(1);
  EXPECT_EQ(read.missionID, Missions::KillAnimals);
  EXPECT_THAT(read.goals.values, testing::ElementsAre(1, 2, 3));
  // The coins are the fourth cell here because the header was swapped, and the spaces in "4, 5 ,6"
  // are ignored.
  EXPECT_THAT(read.coinReward.values, testing::ElementsAre(4, 5, 6));
  EXPECT_THAT(read.gemReward.values, testing::ElementsAre(7, 8, 9));
  EXPECT_THAT(read.ticketReward.values, testing::ElementsAre(10, 11, 12));
  EXPECT_EQ(read.descritpion, LocIDs::Mission_KillEnemyAnimals);
  EXPECT_EQ(MissionsStats::StatsById().size(), kEnumCount<Missions>);

  // Each table has one thing wrong, paired with the message it must give. Bad cells are named with
  // their line and column, misspelt names with the nearest known one. An empty KillAnimals row is
  // not reported where it stands: the type is found missing at the end of the table.
  const std::pair<std::string, std::string> refused[] = {
      {MissionTable(kHeader, "KillAnimals\t1"), "line 3: 2 cells where the header names 6 columns"},
      {MissionTable(kHeader, "KillAnimals\t1,x,3\t1,1,1\t1,1,1\t1,1,1\tMission_KillEnemyAnimals"),
       "line 3: Goals: \"1,x,3\" holds a part that is not a whole number"},
      {MissionTable(kHeader, "KillAnimals\t1,2,3\t1,1\t1,1,1\t1,1,1\tMission_KillEnemyAnimals"),
       "line 3: CoinReward: \"1,1\" needs 3 numbers, one for each difficulty"},
      {MissionTable(kHeader, "KillAnimals\t1,2,3\t1,1,1\t1,1,1\t1,1,1,1\tMission_KillEnemyAnimals"),
       "line 3: TicketReward: \"1,1,1,1\" needs 3 numbers, one for each difficulty"},
      {MissionTable(kHeader, "KilAnimals\t1,2,3\t1,1,1\t1,1,1\t1,1,1\tMission_KillEnemyAnimals"),
       "line 3: unknown row \"KilAnimals\"; the nearest known: \"KillAnimals\""},
      {MissionTable(kHeader, "KillAnimals\t1,2,3\t1,1,1\t1,1,1\t1,1,1\tMission_KillEnemyAnimal"),
       "line 3: Description: \"Mission_KillEnemyAnimal\" is no text id; the nearest known: "
       "\"Mission_KillEnemyAnimals\""},
      {MissionTable(kHeader, "OpenChests\t1,2,3\t1,1,1\t1,1,1\t1,1,1\tMission_KillEnemyAnimals"),
       "line 3: the row \"OpenChests\" repeats line 2"},
      {MissionTable(kHeader, ""), "line 11: the table ends without a row \"KillAnimals\""},
      {"", "line 1: the header has no column \"MissionID\""},
      {MissionTable(ReplaceAll(std::string(kHeader), "GemReward", "GemRewards"), ""),
       "line 1: unknown column \"GemRewards\"; the nearest known: \"GemReward\""},
  };
  for (const auto& [text, failure] : refused) {
    // Only the start of the message is compared, so details may follow it, but the path and line
    // have to lead.
    EXPECT_THAT([&] { MissionsStats::ReadFromString(text); },
                testing::ThrowsMessage<AssetError>(testing::StartsWith("assets/tables/Missions.tsv: " + failure)))
        << text;
  }
  EndRun();
}

}  // namespace
}  // namespace game
