// The set-up screen's purchases, its full stable and its lessons.
#include "game/screens/set_up/ui_battlefield_set_up.h"

#include "game/progression/challenges/challenges_container.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/store/store_info.h"
#include "game/ui/ui_manager.h"
#include "support/field_test.h"

namespace test {
namespace {

using namespace game;
using enum Animals;

// Drives the set-up screen from saves built around one placed fighter, mostly by scripted taps and
// now and then by calling the screen itself. The level index and the lesson flags in a save decide
// which lesson, button or screen comes up, so most tests boot anew for each case. Results are read
// back from the purse, the army, the formation and the buttons on offer. Formation entries read as
// rank@x,y.
const Owned kFighter{Boar, 5, {{2, 0}}};

class SetUpTest : public FieldTest {
 protected:
  // Taps where the button was, during its press and after it, while its screen gives way.
  void TapRepeatedly(std::string_view button) {
    // The place is looked up once, because the later taps must land there even when the button is
    // no longer offered. A failed assertion below leaves only this helper, and the calling test
    // goes on.
    const auto at = playtest::FindButton(button);
    ASSERT_TRUE(at) << button;
    const std::string tap = fmt::format("tap {},{}\n", at->x, at->y);
    // The waits put the four taps at about 0, 0.1, 0.25 and 0.3 seconds, so they fall at different
    // moments of the screen's closing.
    Play(tap + "wait 0.1\n" + tap + "wait 0.15\n" + tap + "wait 0.05\n" + tap);
  }
};

TEST_F(SetUpTest, ACardCostsItsExactPrice) {
  Boot(WithArmy(4, {kFighter}));
  // The price comes from a first boot with the same army, so the two boots below can hold one coin
  // too few and then exactly enough.
  const int price = MasterManager::RewardsManager().CurrentCostForCard();
  BootToSetUp(WithArmy(4, {kFighter}, {{"Coins", price - 1}}));
  Play("tap BattlefieldSetUp/BuyCard\nuntil MiniStore 2");
  EXPECT_EQ(Army().ArmySize(), 1);

  BootToSetUp(WithArmy(4, {kFighter}, {{"Coins", price}}));
  Play("tap BattlefieldSetUp/BuyCard\nuntil NewCard 2\nwait 1\nexpect coins 0\nback\nwait 1");
  Play("expect panels BattlefieldSetUp");
  EXPECT_EQ(Formation().size(), 2u);
}

TEST_F(SetUpTest, AFullStableStopsTheBattleUntilItIsExpanded) {
  // The army holds 101 units, yet the label checked below counts 100, so the placed fighter takes
  // no slot in the stable.
  std::vector<Owned> army(100);
  army.push_back(kFighter);
  BootToSetUp(WithArmy(4, army, {{"Gems", 1000}}));
  Play(
      "tap BattlefieldSetUp/Start\nuntil StableExpansion 2\nback\nwait 0.5\nexpect panels BattlefieldSetUp\nexpect "
      "fighting false\ntap StableExpansion/Upgrade\nwait 0.5");
  const StoreInfo& store = MasterManager::StoreInfo();
  EXPECT_EQ(playtest::Look().gems, 1000 - store.GetStableExpandCost());
  EXPECT_TRUE(Shows(fmt::format("100/{}", 100 + store.GetStableSlotsGiven())));
  // The same button that was refused above now starts the battle, which shows that the added slots
  // count at once.
  Play("tap BattlefieldSetUp/Start\nexpect fighting true");
}

TEST_F(SetUpTest, AnUnseenMergeLessonStartsAtALaterLevel) {
  BootToSetUp(WithArmy(2, {kFighter}, {{"Has_Seen_Merging_FTUE", 0}}));
  Play("until MergeFtue 2");
  EXPECT_FALSE(Offers("BattlefieldSetUp/Start"));

  // The back key on a new toy's announcement leads on to the lesson too.
  BootToSetUp(WithArmy(2, {kFighter}, {{"Has_Seen_Merging_FTUE", 0}, {"AnimalUnlockFrontingID", 1}}));
  Play("until NewAnimalUnlock 2\nback\nuntil MergeFtue 2");

  // Here the flag is missing from the save altogether, not set to 0, and the lesson must still
  // come up, even at level index 4.
  SavedValues save = WithArmy(4, {kFighter});
  save.erase("Has_Seen_Merging_FTUE");
  BootToSetUp(save);
  Play("until MergeFtue 2\ntap MergeFtue/Close\nwait 0.5");
  EXPECT_TRUE(Offers("BattlefieldSetUp/Barracks"));
  // Closing the lesson must leave a playable screen, so the battle is fought to its end.
  Play("tap BattlefieldSetUp/Start\nuntil EOR_Win 60");
  EXPECT_TRUE(Offers("EOR_Win/Menu"));
}

TEST_F(SetUpTest, TheBackKeyClosesTheBarracksThenLeavesButNeverAStartedBattle) {
  BootToSetUp(WithArmy(4, {kFighter}));
  Play("tap BattlefieldSetUp/Barracks\nback");
  EXPECT_TRUE(Offers("BattlefieldSetUp/Start"));
  Play("back\nuntil MainMenu 2\nwait 1");
  // Leaving must also take the enemies off the field. The check after the second opening shows
  // that they are back for the next battle.
  EXPECT_EQ(Battle().EnemyArmySize(), 0);

  OpenSetUp();
  Play("tap BattlefieldSetUp/Start\nback\nwait 1\nexpect fighting true");
  EXPECT_GT(Battle().EnemyArmySize(), 0);
}

TEST_F(SetUpTest, EachRoadTitlesItsSetUpAndTheBackKeyLeavesItAsItsButtonDoes) {
  // One way into the set-up: the taps that lead there, the title expected, the screen that leaving
  // must return to, and the taps from that screen to the main menu. A road that already ends at
  // the menu uses "wait 0" as a step that does nothing.
  struct Road {
    const char* there;
    const char* title;
    const char* list;
    const char* home;
  };
  // Level indices count from zero, so the save at index 21 is titled "Level 22".
  const Road roads[] = {
      {"tap MainMenu/Battle\nuntil StageSelect 5\ntap StageSelect/Battle", "Level 22", "MainMenu", "wait 0"},
      {"tap Nav/Challenges\nuntil Challenges 5\ntap Challenges/ForestFrenzy", "Forest Frenzy", "Challenges",
       "tap Nav/Home"},
      {"tap MainMenu/Pvp\nuntil PvpMain 5\nwait 0.5\ntap PvpMain/Player0", "King Clockwork", "MainMenu", "wait 0"},
  };
  BootToMenu(WithArmy(21, {kFighter}));
  for (const auto& [there, title, list, home] : roads) {
    // Each pass ends on the main menu, which lets one boot serve all six combinations of road and
    // way out.
    for (const char* leave : {"back", "tap BattlefieldSetUp/Back"}) {
      SCOPED_TRACE(fmt::format("{} by {}", title, leave));
      Play(fmt::format("{}\nuntil BattlefieldSetUp 5\nwait 0.5", there));
      EXPECT_TRUE(Shows(title));
      EXPECT_FALSE(Shows("Level 1"));
      Play(fmt::format("{}\nuntil {} 5\n{}\nuntil MainMenu 5", leave, list, home));
    }
  }

  // The campaign's first levels keep the player in their lesson.
  BootToSetUp(WithArmy(2, {kFighter}));
  Play("back\nwait 1\nexpect panels BattlefieldSetUp");
}

TEST_F(SetUpTest, TheSplashLeadsStraightToBattleUntilTheLessonsAreOver) {
  // Two conditions must both hold before the splash opens the menu. Index 2 fails on the level
  // although merging was seen, index 3 without the lesson fails on the flag, and only index 3 with
  // the lesson seen passes.
  const std::vector<std::tuple<int, int, std::string>> cases{
      {2, 1, "BattlefieldSetUp"}, {3, 0, "BattlefieldSetUp"}, {3, 1, "MainMenu"}};
  for (const auto& [levelIndex, seenMerging, opened] : cases) {
    SCOPED_TRACE(levelIndex);
    Boot(WithArmy(levelIndex, {kFighter}, {{"Has_Seen_Merging_FTUE", seenMerging}}));
    Play("tap Splash/Start\nuntil " + opened + " 5");
  }
}

TEST_F(SetUpTest, TheFirstLevelPointsAtItsOnlyButton) {
  // An empty save stands for a new player.
  Boot(SavedValues{});
  OpenSetUp();
  EXPECT_TRUE(MasterManager::UIManager().battleFieldSetup->ftueHand->ActiveInHierarchy());
  for (const auto* button : {"BattlefieldSetUp/BuyCard", "BattlefieldSetUp/Barracks", "BattlefieldSetUp/Back"}) {
    EXPECT_FALSE(Offers(button)) << button;
  }
  Play("tap BattlefieldSetUp/Start\nuntil EOR_Win 60\ntap EOR_Win/Next\nuntil NewAnimalUnlock 5");
  // The same hand is checked again after the win, so that the pointer does not linger into the
  // next level.
  EXPECT_FALSE(MasterManager::UIManager().battleFieldSetup->ftueHand->ActiveInHierarchy());
}

TEST_F(SetUpTest, TheBuyingLessonMakesUpThePriceOfTheFirstCardOnly) {
  Boot(SavedValues{});
  const int price = MasterManager::RewardsManager().CurrentCostForCard();
  // The lesson adds a whole price, not just the missing coin. At a price of 100, a purse of 99
  // shows 199 and keeps 99 after the purchase, while a purse of 100 gets nothing added and ends at
  // 0.
  for (const auto& [held, shown] : {std::pair(price - 1, 2 * price - 1), {price, price}}) {
    SCOPED_TRACE(held);
    BootToSetUp(WithArmy(1, {kFighter}, {{"Has_Seen_Buying_FTUE", 0}, {"Has_Seen_Merging_FTUE", 0}, {"Coins", held}}));
    EXPECT_EQ(playtest::Look().coins, shown);
    EXPECT_TRUE(MasterManager::UIManager().battleFieldSetup->ftueActive());
    EXPECT_FALSE(Offers("BattlefieldSetUp/Start")) << "under the lesson's overlay";
    Play("tap BattlefieldSetUp/BuyCard\nuntil NewCard 2\ntap NewCard/Close\nwait 1");
    EXPECT_FALSE(MasterManager::UIManager().battleFieldSetup->ftueActive());
    EXPECT_EQ(playtest::Look().coins, shown - price);
    EXPECT_TRUE(Offers("BattlefieldSetUp/Start"));
  }
}

TEST_F(SetUpTest, AScreenOnItsWayOutTakesNoSecondTap) {
  Boot(SavedValues{});
  TapRepeatedly("Splash/Start");
  Play("until BattlefieldSetUp 5\nwait 1");
  // Four taps on the splash must field the two armies once. A set-up that ran again for a later
  // tap would show in these counts.
  EXPECT_EQ(Battle().PlayerArmySize(), 2);
  EXPECT_EQ(Battle().EnemyArmySize(), 1);

  BootToMenu(Undisturbed(21));
  Play("tap Nav/Challenges\nuntil Challenges 5\ntap Challenges/ForestFrenzy\nuntil BattlefieldSetUp 5");
  TapRepeatedly("BattlefieldSetUp/Start");
  Play("back\nwait 1\nexpect fighting true");
  // Every accepted start would use up a try, so a count of 1 means that three of the four taps
  // were ignored.
  EXPECT_EQ(MasterManager::ChallengesContainer().GetChallengeInfo(ChallengeLevel::ForestFrenzy)->timesAttempted, 1);
}

TEST_F(SetUpTest, AReadyLuckyBoostTakesTheCardButtonsPlace) {
  // A progress of 14 fills the boost, which the screen shows as 100%.
  BootToSetUp(WithArmy(30, {kFighter}, {{"LuckyBoostProgress", 14}, {"Coins", 5000}, {"Gems", 100}}));
  EXPECT_TRUE(Shows("100%"));
  EXPECT_FALSE(Offers("BattlefieldSetUp/BuyCard"));
  Play("tap BattlefieldSetUp/LuckyBoost\nuntil LuckyBoost 2\ntap LuckyBoost/Normal\nuntil NewCard 2\nwait 1");
  Play("tap NewCard/Close\nwait 1");
  EXPECT_EQ(Formation().at(0), "2@0,0");

  // A re-roll keeps the first card too.
  Play("tap BattlefieldSetUp/BuyCard\nuntil NewCard 2\nwait 1\ntap NewCard/RerollGems\nwait 1");
  // Four units are the fighter, the boost's card, the bought card and the re-rolled one. The gems
  // below drop by one re-roll only, so the boost itself took none.
  EXPECT_EQ(Army().ArmySize(), 4);
  EXPECT_EQ(playtest::Look().gems, 100 - MasterManager::RewardsManager().CostForReroll);
}

TEST_F(SetUpTest, AReRollIsAnotherBoughtCardThatOnlyGemsPayFor) {
  for (const bool fromAd : {false, true}) {
    SCOPED_TRACE(fromAd);
    BootToSetUp(WithArmy(30, {kFighter}, {{"Coins", 5000}, {"Gems", 100}}));
    RewardsManager& rewards = MasterManager::RewardsManager();
    UI_BattlefieldSetUp& setUp = *MasterManager::UIManager().battleFieldSetup;
    // The screen is called directly, so the paid and the ad re-roll can be compared without
    // playing an ad.
    setUp.GetAnimalCard();
    // Both values are read after the first purchase, so what changes from here on is the work of
    // the re-roll alone.
    const int price = rewards.CurrentCostForCard(), progress = rewards.CurrentLuckyBoostProgress();
    setUp.RerollAnimalCard(fromAd);
    EXPECT_GT(rewards.CurrentCostForCard(), price);
    EXPECT_EQ(rewards.CurrentLuckyBoostProgress(), progress) << "only a bought card fills the boost";
    EXPECT_EQ(Army().ArmySize(), 3);
    EXPECT_EQ(playtest::Look().gems, fromAd ? 100 : 100 - rewards.CostForReroll);
  }
}

TEST_F(SetUpTest, ALuckyBoostOfAnUnknownRarityGivesAStandInAtRankOne) {
  BootToSetUp(WithArmy(30, {kFighter}, {{"LuckyBoostProgress", 12}}));
  // The number of rarities, cast to a rarity, lies one past the last when they are numbered from
  // zero.
  const auto unknown = static_cast<AnimalRarity>(kEnumCount<AnimalRarity>);
  const AnimalUnit* unit = MasterManager::UIManager().battleFieldSetup->GetLuckyBoostCard(unknown, {0, Currency::Gems});
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->rarity, AnimalRarity::Normal);
  EXPECT_EQ(MasterManager::RewardsManager().CurrentLuckyBoostProgress(), 0);
  Play("until NewCard 2\nwait 1\ntap NewCard/Close\nwait 1");
  EXPECT_EQ(Formation().at(0), "1@0,0");
}

}  // namespace
}  // namespace test
