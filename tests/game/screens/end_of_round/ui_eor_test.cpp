// Leaving a round: every way banks its rewards, once.
#include "game/screens/end_of_round/ui_eor.h"

#include "engine/animation/animator.h"
#include "engine/canvas/text.h"
#include "game/progression/missions/mission_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/menu/ui_idle_rewards.h"
#include "game/screens/menu/ui_nav.h"
#include "game/screens/missions/ui_daily_mission_tile.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"
#include "support/field_test.h"

namespace test {
namespace {

using namespace game;

// Plays a battle to its end screen by script and checks what each way out pays and where it leads.
// Most cases begin with WinALevel, which boots into the set-up, wins the level and returns the
// round's coins; the case then leaves by a restart, an ad, a callout or a button and compares the
// wallet with that number. The round's rewards stay apart from the wallet while the win screen is
// up, so a case has to note them before it leaves. The cases about losing call GiveUp on the
// battle instead of playing it out.
class EndOfRoundTest : public FieldTest {
 protected:
  // Returns the round's coins.
  int WinALevel(SavedValues more = {}) {
    BootToSetUp(WithArmy(4, {{Animals::Boar, 6, {{2, 0}}}}, std::move(more)));
    // Level index 4 is labelled Level 5, since labels count from one. The wallet must still hold 0
    // on the win screen, which lets callers compare it directly with the returned coins.
    Play("tap BattlefieldSetUp/Start\nuntil HUD 2\nexpect labels Level 5\nuntil EOR_Win 60\nexpect coins 0");
    return MasterManager::InventoryManager().GetRewardsThisRound(Currency::Coins);
  }
};

TEST_F(EndOfRoundTest, ClosingTheWindowKeepsTheLevelAndItsCoins) {
  const int coins = WinALevel();
  EXPECT_TRUE(Shows(fmt::format("x {}", coins)));
  Restart();
  EXPECT_EQ(playtest::Look().coins, coins);
  // This is the level index, one up from the 4 that was played, so the win itself was saved along
  // with the coins.
  Play("expect level 5");
}

TEST_F(EndOfRoundTest, AnAdWatchedOutTriplesTheCoinsOnceAndOneLeftEarlyPaysNothingExtra) {
  // The number is the factor on the round's coins: 50 coins become 150 after the whole ad and stay
  // 50 after one closed early. It also decides whether Triple may be offered again, which is right
  // only while nothing has been tripled.
  for (const auto& [ending, times] : {std::pair{"wait 30\ntap RewardedAd/Done", 3}, {"tap RewardedAd/Close", 1}}) {
    SCOPED_TRACE(ending);
    // Each ending gets a fresh boot and win, so no coins carry over from the pass before.
    const int coins = WinALevel();
    Play(fmt::format("tap EOR_Win/Triple\nuntil RewardedAd 5\n{}\nwait 1", ending));
    EXPECT_EQ(Offers("EOR_Win/Triple"), times == 1) << "offered again";
    Play("back\nuntil MainMenu 5");
    EXPECT_EQ(playtest::Look().coins, times * coins);
  }
}

TEST_F(EndOfRoundTest, ACalloutEndsTheRoundAndOpensItsScreen) {
  const int coins = WinALevel();
  Play("until Callouts 1\ntap Callouts/Idle\nuntil IdleRewards 5\nexpect panels MainMenu");
  EXPECT_EQ(playtest::Look().coins, coins);
  // An empty player side shows that the round was cleared away, not merely covered by the new
  // screen.
  EXPECT_EQ(Battle().PlayerArmySize(), 0);
}

TEST_F(EndOfRoundTest, ALossInTheTutorialLeadsBackToTheSameLevel) {
  // An empty save starts at level index 0, inside the tutorial, where Next leads straight to the
  // set-up without passing the menu.
  Boot(SavedValues{});
  OpenSetUp();
  Play("tap BattlefieldSetUp/Start\nuntil HUD 2");
  Battle().GiveUp();
  Play("until EOR_Lose 5\ntap EOR_Lose/Next\nuntil BattlefieldSetUp 5\nexpect level 0");
  EXPECT_EQ(Battle().PlayerArmySize(), 2);
}

TEST_F(EndOfRoundTest, ALossShowsTheRoundsCoinsButNoGemsAndBackTakesTheMenuWay) {
  BootToSetUp(WithArmy(4, {{Animals::Boar, 6, {{2, 0}}}}));
  Play("tap BattlefieldSetUp/Start\nuntil HUD 2");
  InventoryManager& wallet = MasterManager::InventoryManager();
  // The rewards are put straight into the round's tally, so the expected numbers don't depend on
  // how the battle went. Gems are among them so that the hidden gem container can't be explained
  // by there being none to show.
  wallet.AddToRewardsThisRound(7, Currency::Coins);
  wallet.AddToRewardsThisRound(3, Currency::Gems);
  Battle().GiveUp();
  Play("until EOR_Lose 5");
  const auto& screen = *PanelManager::FindScreen<UI_EOR>(PanelID::EOR_Lose);
  EXPECT_TRUE(screen.coinContainer->ActiveSelf());
  EXPECT_FALSE(screen.gemContainer->ActiveSelf());
  EXPECT_TRUE(Shows("x 7"));
  Play("back\nuntil MainMenu 5\nexpect level 4");
  EXPECT_EQ(playtest::Look().coins, 7);
}

TEST_F(EndOfRoundTest, AFullIdleChestIsOfferedOnceAfterItsCallout) {
  WinALevel();
  // 400000 s is over four and a half days, more than the chest needs to fill. The open chest
  // screen then carries the tripling offer itself, and no popup may repeat it on top.
  Play("clock 400000\nuntil Callouts 1\ntap Callouts/Idle\nuntil IdleRewards 5\nwait 1");
  EXPECT_EQ(playtest::Look().popup, std::nullopt);
  EXPECT_TRUE(Offers("IdleRewards/Triple"));
}

// The callout opens the idle chest with the menu, which brings the chest up to date as it is first shown and lays the
// day's gift over it: once seen, the chest shows what its Collect pays. At level index 2 the tutorial has led past the
// menu, so that this is the menu's first showing; two days away fill the chest, which is offered instead of the gift.
TEST_F(EndOfRoundTest, TheIdleChestOpenedFromItsCalloutShowsWhatItPays) {
  // 540 s takes the clock from 12:00 to past 12:09, beyond the gift's 12:05 but far short of a
  // full chest.
  const std::pair<int, int> cases[] = {{2, 540}, {4, 540}, {4, 2 * 86400}};
  for (const auto& [level, seconds] : cases) {
    SCOPED_TRACE(fmt::format("level index {}, {} s", level, seconds));
    // Each starts at noon, before the gift falls due.
    Kill();
    options.now = *MakeDateTime(2030, 1, 15, 12);
    BootToSetUp(WithArmy(level, {{Animals::Boar, 6, {{2, 0}}}}, {{"NextVIPRewardTime", "2030-01-15 12:05:00"}}));
    Play(fmt::format(
        "tap BattlefieldSetUp/Start\nuntil EOR_Win 60\nclock {}\nuntil Callouts 1\ntap Callouts/Idle\nwait 1",
        seconds));
    // The gift lies over the chest and has to go first. It is claimed before the wallet is noted
    // below, so what it pays doesn't count towards the chest's.
    if (Offers("VIPRewards/Claim")) Play("tap VIPRewards/Claim");
    Play("until IdleRewards 5\nwait 0.5");
    const auto& chest = *PanelManager::FindScreen<UI_IdleRewards>(PanelID::IdleRewards);
    const std::pair shown{std::stoi(chest.coinsAmount->text), std::stoi(chest.gemsAmount->text)};
    const auto before = playtest::Look();
    Play("tap IdleRewards/Claim\nwait 1");
    // Without this, a chest that showed 0 and paid 0 would pass the comparison that follows.
    EXPECT_GT(shown.first, 0);
    EXPECT_EQ(playtest::Look().coins - before.coins, shown.first);
    EXPECT_EQ(playtest::Look().gems - before.gems, shown.second);
  }
}

TEST_F(EndOfRoundTest, TheMissionsCalloutRaisesItsTabAndBackLeadsHome) {
  WinALevel();
  // A screen's later openings differ from its first.
  Play("tap EOR_Win/Menu\nuntil MainMenu 5\nwait 1");
  if (Offers("NewAnimalUnlock/Close")) Play("tap NewAnimalUnlock/Close\nwait 1");
  Play("tap Nav/Missions\nuntil Missions 2");
  // Filling the mission's progress by hand makes it claimable, which gives the next round a
  // Missions callout to show.
  Mission& mission = MasterManager::MissionManager().currentMissions.front();
  mission.progress = mission.goal;
  UI_DailyMissionTile::GoToBattlefield();
  Play(
      "until BattlefieldSetUp 5\ntap BattlefieldSetUp/Start\nuntil Callouts 60\ntap Callouts/Missions\nuntil Missions "
      "5\nwait 1");
  const UI_Nav& nav = *MasterManager::UIManager().nav;
  for (const NavIndexes tab : EnumValues<NavIndexes>()) {
    // The comparison runs for every tab, so it fails both when Missions is not raised and when
    // another tab is still raised beside it.
    EXPECT_EQ(nav.buttonAnimators[tab]->CurrentState() == "Selected", tab == NavIndexes::Missions) << EnumName(tab);
  }
  Play("back\nuntil MainMenu 2");
}

TEST_F(EndOfRoundTest, LeavingAChallengeReturnsToItsListAndBackThenLeadsHome) {
  BootToMenu(WithArmy(21, {{Animals::Boar, 10, {{2, 0}}}}, {{"ForestFrenzy_hasBeenFronted", 1}}));
  Play("wait 1.5");
  while (playtest::Look().popup) Play("back\nwait 1");
  Play("tap Nav/Challenges\nuntil Challenges 5\ntap Challenges/ForestFrenzy\nuntil BattlefieldSetUp 5");
  // The level index stays at 21: winning a challenge doesn't advance the main run of levels.
  Play("tap BattlefieldSetUp/Start\nuntil EOR_Win 60\ntap EOR_Win/Menu\nuntil Challenges 5\nexpect level 21");
  // The history must match exactly. A leftover battle screen in it would be where the back key
  // leads, instead of the menu.
  EXPECT_EQ(playtest::Look().history, (std::vector<std::string>{"MainMenu", "Challenges"}));
  EXPECT_EQ(Battle().PlayerArmySize(), 0);
  Play("back\nuntil MainMenu 2");
}

}  // namespace
}  // namespace test
