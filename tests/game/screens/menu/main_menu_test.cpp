// The home screen: its checks on opening, the chests, the back key and the settings.
#include <gmock/gmock.h>

#include "engine/canvas/text_input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/master_manager.h"
#include "game/core/variables.h"
#include "game/progression/areas/area_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/menu/ui_main_menu_screen.h"
#include "game/screens/menu/ui_nav.h"
#include "game/screens/menu/ui_settings.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/ui_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

using test::SavedValues;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Boots into the home screen from prepared saves and checks what it offers on opening and how it
// answers presses. OpenMenu starts with no popup due, so a case adds just the saved values that
// bring one about; PopupsInTurn then dismisses whatever appears and returns the names in order.
// Waits are tested by setting end times in the save and moving the clock with the script, while
// balances are read from the wallet before and after. Restart and KillAndRestart check what was
// saved.
class MainMenuTest : public test::GameTest {
 protected:
  // With no popup due, unless `more` makes one.
  void OpenMenu(int level, SavedValues more = {}) {
    BootToMenu(test::Undisturbed(level, std::move(more)));
    player().Wait(0.5);
  }
  // Dismisses them all with the back key.
  std::vector<std::string> PopupsInTurn() {
    std::vector<std::string> seen;
    // The first wait lets the menu's opening checks run, and the one after each back lets the next
    // popup come up. The loop ends at the first look that finds none, so the list is empty when
    // nothing was due. A popup has to close on the back key for the loop to move on.
    for (player().Wait(1.5); const auto popup = playtest::Look().popup; player().Wait(1)) {
      seen.push_back(*popup);
      player().Back();
    }
    return seen;
  }
  void WatchAd() { Play("until RewardedAd 2\nwait 10\ntap RewardedAd/Done\nwait 1"); }

  // Where a tap reaches the diorama's idle chest.
  static Vec2 DioramaChest() {
    const Vec3 centre = World::Current().FindWithTag("IdleChest")->Get<Collider>()->WorldBounds().center;
    // The camera's screen y runs the opposite way to the y of a tap, so the point is flipped
    // before use.
    return playtest::FlipY(Vec2(MasterManager::AreaManager().GetCamera(MenuAreas::Menu)->WorldToScreenPoint(centre)));
  }
  static bool ChestPanelOpened() { return PanelManager::IsPanelEnabled(PanelID::IdleRewards); }

  static int Chests(ChestTypes type) { return MasterManager::InventoryManager().GetAmountOfChests(type); }
  static RewardsManager& Rewards() { return MasterManager::RewardsManager(); }

  // Two weeks before the dates the other saves use, which is more than the chest takes to fill.
  const SavedValues kFullIdleChest{{"PreviousIdleTimer", "2030-01-01 00:00:00"}};
};

TEST_F(MainMenuTest, EachPromptComesOnceAndOnlyAtItsLevel) {
  // All three prompts are marked unseen at every level, so only the level can decide which one
  // comes.
  const SavedValues unseen{{"Has_Been_Asked_For_Local_Notifs", 0}, {"Has_Seen_Rate_Me", 0}, {"Has_Seen_Ad_Warning", 0}};
  const std::pair<int, std::vector<std::string>> cases[] = {
      {6, {"LocalNotifications"}}, {7, {}}, {16, {"Rate"}}, {19, {"AdWarning"}}, {20, {"NewChallenge"}}};
  for (const auto& [level, expected] : cases) {
    OpenMenu(level, unseen);
    EXPECT_EQ(PopupsInTurn(), expected) << level;
    // Losing and regaining focus makes the menu run its checks again; a prompt already shown must
    // not return.
    Play("focus off\nfocus on");
    EXPECT_THAT(PopupsInTurn(), IsEmpty()) << level;
  }
}

TEST_F(MainMenuTest, OnlyALaterVersionIsOfferedAndNotAgainOnceRefused) {
  for (const char* version : {"1.8.9", "next.1", ""}) {
    // Written before OpenMenu, because the boot in there is what has to meet the new value.
    WriteFile("remote.json", fmt::format(R"({{"LatestGameVersion": "{}"}})", version));
    OpenMenu(8);
    EXPECT_THAT(PopupsInTurn(), IsEmpty()) << version;
  }
  // As text, 1.10.0 sorts before 1.8.9, because 1 comes before 8. It is offered only if the parts
  // are compared as numbers.
  WriteFile("remote.json", R"({"LatestGameVersion": "1.10.0"})");
  OpenMenu(8);
  Play("tap NewVersion/No");
  Restart();
  Play("tap Splash/Start");
  EXPECT_THAT(PopupsInTurn(), IsEmpty());
}

TEST_F(MainMenuTest, TheChestTutorialWaitsForAChest) {
  // The tutorial is unseen but there is no chest to teach it with, so the tabs and the Battle
  // button must stay usable.
  OpenMenu(6, {{"Has_Seen_Chest_FTUE", 0}});
  Play("expect panels Nav\ntap MainMenu/Battle\nuntil StageSelect 2");
}

TEST_F(MainMenuTest, AFullIdleChestComesFirstAndKeepsTheNewUnitForLater) {
  SavedValues save = kFullIdleChest;
  // A new unit is made due alongside the full chest, so the two compete. With 0 coins at the
  // start, the balance after Collect is exactly what the chest held.
  save.insert({{"AnimalUnlockFrontingID", 1}, {"Coins", 0}});
  OpenMenu(8, save);
  const int stored = Rewards().CurrentIdleCoinCoffiers();
  EXPECT_THAT(playtest::Look().panels, Not(Contains("NewAnimalUnlock")));
  Play("tap IdleRewards/Collect\nwait 1");
  EXPECT_EQ(playtest::Look().coins, stored);
  // Regaining focus runs the checks once more, and now that the chest is empty the unit gets its
  // turn.
  Play("focus off\nfocus on\nuntil NewAnimalUnlock 2");
}

TEST_F(MainMenuTest, BuyingVIPOnTheMenuOffersTheGiftAtOnceUnlessAFullIdleChestComesFirst) {
  const std::pair<int, std::string> cases[] = {{0, "VIPRewards"}, {48, "IdleRewards"}};
  for (const auto& [hoursOnTheMenu, offered] : cases) {
    SCOPED_TRACE(offered);
    OpenMenu(8);
    Play(fmt::format("clock {}\nwait 61", hoursOnTheMenu * 3600));
    // Confirms the setting before the purchase: the chest is full after 48 hours and not after 0.
    ASSERT_EQ(Rewards().IdleChestAtCapacity(), hoursOnTheMenu > 0);
    Play(R"(tap MainMenu/VIP
            until VIP 2
            tap VIP/Weekly
            until VIPPurchase 1
            tap VIPPurchase/Subscribe
            until Purchase 1
            tap Purchase/Buy)");
    // Exactly one popup may come, so in the second case the gift must not follow the chest.
    EXPECT_THAT(PopupsInTurn(), ElementsAre(offered));
  }
}

TEST_F(MainMenuTest, TheTriplingAdPaysEvenWhenThePopupIsLeftByTheBackKey) {
  OpenMenu(8, kFullIdleChest);
  const int before = playtest::Look().coins, stored = Rewards().CurrentIdleCoinCoffiers();
  Play("wait 2\ntap IdleRewards/Triple");
  WatchAd();
  // Two minutes pass on the clock between the ad and the back key. The payment still has to be
  // three times what was stored before the ad: 100 stored pays 300, with nothing added for the
  // extra time.
  Play("clock 120\nwait 1\nback\nwait 1");
  EXPECT_EQ(playtest::Look().coins, before + 3 * stored);
}

TEST_F(MainMenuTest, HurryingAChestCostsGemsForTheTimeLeftAndIsChargedOnce) {
  OpenMenu(8, {{"EpicChests", 1}, {"EpicChestEndTime", "2030-01-15 14:00:00"}, {"Gems", 100}});
  const int wait = Variables::GetInt(Variables::waitTimeForEpicChest) * 3600;
  // The price is the highest cost scaled by the share of the wait that is left. If the highest
  // cost were 40 and the wait 14400 s, 7200 s left would cost 40 * 7200 / 14400 = 20. It is worked
  // out before the chest opens, while the old wait still runs.
  const int price =
      Variables::GetInt(Variables::maxSkipCostForEpicChest) * Rewards().GetTimeRemaining(ChestTypes::EpicChest) / wait;
  UI_MainMenuScreen& menu = *MasterManager::UIManager().mainMenuScreen;
  // Both calls are accepted, as two quick taps would be, but they must lead to a single popup and
  // a single charge.
  for (int tap = 0; tap < 2; ++tap) EXPECT_TRUE(menu.OpenChest(ChestTypes::EpicChest));
  Play("until ChestOpen\ntap ChestOpen/Gems");
  // Once the gems are paid the chest is on its way open, and a further request is turned down.
  EXPECT_FALSE(menu.OpenChest(ChestTypes::EpicChest));
  Play("until Unlock 2");
  EXPECT_FALSE(PopupManager::PopupShowing());
  EXPECT_EQ(playtest::Look().gems, 100 - price);
}

TEST_F(MainMenuTest, AChestLeftLongerThanItsWaitByAClockSetBackCostsNoMoreThanTheWholeWait) {
  OpenMenu(8, {{"EpicChests", 1}, {"EpicChestEndTime", "2030-02-15 12:00:00"}, {"Gems", 100}});
  const int wait = Variables::GetInt(Variables::waitTimeForEpicChest) * 3600;
  // The save's end time lies a month ahead. It is read back after the boot, when the wait has
  // already been cut down, so the price below follows the shortened wait.
  const int left = Rewards().GetTimeRemaining(ChestTypes::EpicChest);
  EXPECT_LE(left, wait * Rewards().vipTimerMultiplier) << "the wait is pulled in to a fresh chest's";
  Play("tap MainMenu/EpicChest\nuntil ChestOpen\ntap ChestOpen/Gems\nuntil Unlock 2");
  EXPECT_EQ(playtest::Look().gems, 100 - Variables::GetInt(Variables::maxSkipCostForEpicChest) * left / wait);
}

TEST_F(MainMenuTest, WithTooFewGemsTheChestStaysShutAndAnAdShortensItsWait) {
  // A fresh epic chest waits less than an ad's hours, so the ad is made worth less to leave some wait.
  OpenMenu(8, {{"EpicChests", 1}, {"EpicChestEndTime", "2030-01-15 13:50:00"}, {"Gems", 0}});
  Rewards().adWatchHoursValue = 1;
  // With 0 gems, the Gems button leads to the store instead of opening the chest.
  Play("tap MainMenu/EpicChest\nuntil ChestOpen\ntap ChestOpen/Gems\nuntil MiniStore 2\nback\nwait 1");
  const int before = Rewards().GetTimeRemaining(ChestTypes::EpicChest);
  Play("tap MainMenu/EpicChest\nuntil ChestOpen");
  EXPECT_TRUE(Shows("-1 hour"));
  Play("tap ChestOpen/Ad");
  WatchAd();
  // About 1 h 50 min are left and the ad takes off one hour, leaving some 50 minutes. The
  // tolerance of 30 s covers the time spent watching the ad.
  EXPECT_NEAR(Rewards().GetTimeRemaining(ChestTypes::EpicChest), before - 3600 * Rewards().adWatchHoursValue, 30);
  EXPECT_EQ(Chests(ChestTypes::EpicChest), 1);
}

TEST_F(MainMenuTest, AChestCountsDownAcrossARestartAndThenStartsTheNext) {
  OpenMenu(8, {{"BasicChests", 2}, {"BasicChestEndTime", "2030-01-15 12:02:00"}});
  Restart();
  Play("tap Splash/Start\nuntil MainMenu");
  // The end time of 12:02 came through the restart, so the chest is still counting. The 120 s
  // added next take it past that time.
  EXPECT_FALSE(Shows("Ready!"));
  Play("clock 120\nwait 0.1");
  EXPECT_TRUE(Shows("Ready!"));
  Play("tap MainMenu/BasicChest\nuntil Unlock 2");
  // One of the two chests is used up, and the wait for the other has begun.
  EXPECT_EQ(Chests(ChestTypes::BasicChest), 1);
  EXPECT_GT(Rewards().GetTimeRemaining(ChestTypes::BasicChest), 0);
}

TEST_F(MainMenuTest, ATabPressedWhileAChestIsOpeningDoesNotOpenUnderIt) {
  OpenMenu(8, {{"BasicChests", 1}, {"BasicChestEndTime", "2030-01-15 11:00:00"}});
  // The tab's position is taken before the chest is tapped, so that the later press lands there
  // even if the tab can no longer be found as a button.
  const auto tab = playtest::FindButton("Nav/Collection");
  ASSERT_TRUE(tab);
  Play("tap MainMenu/BasicChest\nwait 0.05");
  player().Tap(*tab);
  Play("until Unlock 2\nwait 1");
  EXPECT_FALSE(playtest::IsFullyShown("Collection"));
}

// What lies over the chest takes the press, whether it answers it or only blocks it, and keeps it while it is held.
TEST_F(MainMenuTest, OnlyAPressThatNothingCoversReachesTheDioramasChest) {
  OpenMenu(8);
  Play("tap MainMenu/Leaderboard\nuntil Leaderboard 5");
  player().Tap(DioramaChest());
  EXPECT_FALSE(ChestPanelOpened()) << "through a sheet's backdrop";
  Play("tap Leaderboard/Close\nwait 1");
  player().Tap(DioramaChest());
  EXPECT_TRUE(ChestPanelOpened()) << "uncovered";

  // A second press on the day's gift, as it closes, held until it has gone.
  BootToMenu(test::Veteran(8));
  Play("until VIPRewards 5\ntap VIPRewards/Claim");
  ASSERT_TRUE(PopupManager::PopupShowing());
  // A drag from a point to itself is a press held in place.
  player().Drag(DioramaChest(), DioramaChest());
  EXPECT_FALSE(PopupManager::PopupShowing());
  EXPECT_FALSE(ChestPanelOpened()) << "after the day's gift";

  OpenMenu(6, {{"Has_Seen_Chest_FTUE", 0}, {"BasicChests", 1}});
  // Battle being out of reach is the sign that the tutorial is running. Without it, the tap below
  // would prove nothing about the dimmer.
  ASSERT_FALSE(Offers("MainMenu/Battle")) << "the tutorial is not on";
  player().Tap(DioramaChest());
  EXPECT_FALSE(ChestPanelOpened()) << "through the chest tutorial's dimmer";
}

TEST_F(MainMenuTest, CompensationIsPaidOnce) {
  OpenMenu(8, {{"AwaitingErrorCompensation", 1}, {"Coins", 0}});
  const int owed = Rewards().GetCompensationCoinsGiven();
  Play("tap ErrorCompensation/Claim");
  // The game is killed right after the claim, so both the coins and the settled debt must have
  // been saved by the claim itself.
  KillAndRestart();
  Play("tap Splash/Start");
  EXPECT_THAT(PopupsInTurn(), IsEmpty());
  EXPECT_EQ(playtest::Look().coins, owed);
}

TEST_F(MainMenuTest, BackLeavesWhateverCoversTheMenuBeforeItAsksToQuit) {
  // Level index 21 has the Challenges tab open, which the list below needs.
  OpenMenu(21);
  for (const char* button :
       {"MainMenu/Settings", "MainMenu/IdleChest", "MainMenu/SpinWheel", "MainMenu/VIP", "MainMenu/Pvp",
        "MainMenu/Battle", "Nav/Store", "Nav/Collection", "Nav/Challenges", "Nav/Missions"}) {
    player().Tap(button);
    Play("wait 1\nback");
    EXPECT_THAT(PopupsInTurn(), IsEmpty()) << button;
    // The panels must match exactly and in order. Anything left open after one back, or a quit
    // question raised too early, fails for the button named.
    EXPECT_THAT(playtest::Look().panels, ElementsAre("MainMenu", "Currency", "Nav", "DailyQuestProgress")) << button;
  }
  Play("back\nuntil YesNo 1\ntap YesNo/Yes");
  EXPECT_TRUE(player().HasQuit());
}

TEST_F(MainMenuTest, MusicAndLanguageSurviveARelaunch) {
  OpenMenu(8);
  const float normalVolume = Audio::EffectiveGain("MUSIC");
  Play("tap MainMenu/Settings\nuntil Settings\ntap Settings/Music\ntap Settings/Language");
  // Shows looks for words on the screen, which change with the language, while "until Settings"
  // waits for the panel by its name, which doesn't.
  EXPECT_FALSE(Shows("Settings"));
  Restart();
  Play("tap Splash/Start\nuntil MainMenu\ntap MainMenu/Settings\nuntil Settings");
  EXPECT_EQ(Audio::EffectiveGain("MUSIC"), 0);
  EXPECT_FALSE(Shows("Settings"));
  Play("tap Settings/Music");
  EXPECT_EQ(Audio::EffectiveGain("MUSIC"), normalVolume);
}

TEST_F(MainMenuTest, TheSettingsOpenOnTheirMainPageWithTheReportFormReset) {
  OpenMenu(8);
  Play("tap MainMenu/Settings\nuntil Settings\ntap Settings/Report\nwait 0.3");
  auto& settings = *PanelManager::FindScreen<UI_Settings>(PanelID::Settings);
  ASSERT_TRUE(Offers("Settings/Send"));
  // The field may start with text of its own, so its first value is kept for comparison instead of
  // assuming an empty one.
  const std::string blank = settings.missingAnimalsSubjectInputField->Value();
  settings.missingAnimalsSubjectInputField->SetValue("Where is the dragon?");
  EXPECT_TRUE(settings.IsSendErrorReportTextValid());
  Play("back\nwait 0.6\ntap MainMenu/Settings\nuntil Settings");
  EXPECT_TRUE(Offers("Settings/Report"));
  EXPECT_FALSE(Offers("Settings/Send"));
  EXPECT_EQ(settings.missingAnimalsSubjectInputField->Value(), blank);
  EXPECT_FALSE(settings.IsSendErrorReportTextValid());
}

TEST_F(MainMenuTest, TheChallengesTabOpensAtLevelIndexTwenty) {
  // Index 19 is the last with the tab locked and 20 the first with it open. Both markers are
  // checked, since exactly one of them should be active.
  for (const auto& [level, open] : {std::pair(19, false), {20, true}}) {
    SCOPED_TRACE(level);
    OpenMenu(level);
    const UI_Nav& nav = *MasterManager::UIManager().nav;
    EXPECT_EQ(nav.challengesUnlocked->ActiveSelf(), open);
    EXPECT_EQ(nav.challengesLocked->ActiveSelf(), !open);
  }
}

TEST_F(MainMenuTest, BackLeadsHomeFromAnyTabWhicheverCameBefore) {
  OpenMenu(21, {{"ForestFrenzy_hasBeenFronted", 1}});
  PopupsInTurn();
  // Store stands at both ends so that the last pair is Missions then Store. Each neighbouring pair
  // is opened in turn, and a single back must lead to the menu, not to the first tab of the pair.
  const std::vector<std::string> tabs{"Store", "Collection", "Challenges", "Missions", "Store"};
  for (std::size_t i = 1; i < tabs.size(); ++i) {
    Play(fmt::format("tap Nav/{0}\nuntil {0} 2\ntap Nav/{1}\nuntil {1} 2\nback\nuntil MainMenu 2", tabs[i - 1],
                     tabs[i]));
  }
}

TEST_F(MainMenuTest, TheChestTutorialEndsEvenIfTheClockGoesBack) {
  OpenMenu(7, {{"Has_Seen_Chest_FTUE", 0}, {"Gems", 50}});
  // The menu opened without a chest, so the tutorial was still waiting. The new chest and the
  // regained focus start it, and then the clock goes back ten minutes under it.
  MasterManager::InventoryManager().AddToChests(1, ChestTypes::BasicChest);
  Play("focus off\nfocus on\nwait 1\nclock -600\ntap MainMenu/BasicChest\nuntil ChestOpen 2\ntap ChestOpen/Gems");
  // The Battle button is withheld while the tutorial runs, so having it back shows that the
  // tutorial has ended.
  Play("until Unlock 2\nback\nuntil MainMenu 2\nexpect buttons MainMenu/Battle");
}

}  // namespace
}  // namespace game
