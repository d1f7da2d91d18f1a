// The prize wheel: what it pays, and when it may be spun.
#include <gmock/gmock.h>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "game/battle/army/army_manager.h"
#include "game/core/master_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/wheel/spin_wheel_wedge.h"
#include "game/screens/wheel/ui_spin_wheel.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/ui_currency_panel.h"
#include "support/game_test.h"

namespace game {
namespace {

// Plays the prize wheel in a booted game, mostly through scripts handed to Play, and reads the
// outcome from playtest::Look, the managers and the spin count. Open comes first wherever the
// wheel's slots are rigged, since it rewrites the slot table held by the screen; a test then gives
// one slot a Chance of 1 and the others 0 to fix the winner. The last tests use up the spins
// through RewardsManager and move the clock to see when they return.
class SpinWheelTest : public test::GameTest {
 protected:
  static UI_SpinWheel& Screen() { return *PanelManager::FindScreen<UI_SpinWheel>(PanelID::SpinWheel); }

  // Slot i pays i + 1 gems.
  void Open() {
    BootToMenu(test::Undisturbed(8, {{"Has_Seen_Spin_Wheel_FTUE", 0}}));
    // No two slots pay the same, so the gain in gems tells which one won: 3 gems can only come
    // from index 2.
    for (int gems = 1; SpinWheelReward & slot : Screen().spinWheelData.CurrencyItems) {
      slot.RewardType = SpinWheelReward::SpinWheelRewardType::Currency;
      slot.CurrencyType = Currency::Gems;
      slot.CurrencyAmounts = {gems++};
    }
    Play("tap MainMenu/SpinWheel\nuntil SpinWheel");
  }
};

TEST_F(SpinWheelTest, PaysTheWedgeUnderThePointer) {
  Open();
  auto& slots = Screen().spinWheelData.CurrencyItems;
  for (std::size_t winner = 0; winner < slots.size(); ++winner) {
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i].Chance = i == winner ? 1 : 0;
    const int before = playtest::Look().gems;
    // Spins through the screen's own method instead of a button, so the loop can give every slot
    // its turn as winner.
    Screen().SpinWheel();
    Play("until GenericReward 10\ntap GenericReward/Ok");
    EXPECT_EQ(playtest::Look().gems - before, winner + 1);
    const auto& wedge = RectTransform::Of(*Screen().wedges.at(winner));
    // The wedge's local up as a direction on the screen: subtracting its transformed origin leaves
    // only the turn, and normalising removes the scale.
    const Vec2 outwards = glm::normalize(wedge.ToScreen({0, 1}) - wedge.ToScreen({}));
    // A y of 1 means that the winning wedge points straight up. The tolerance allows about 2.5
    // degrees of turn, as cos 2.5° is roughly 0.999; a wheel stopped 45 degrees off would give
    // 0.71.
    EXPECT_NEAR(outwards.y, 1, 0.001) << winner;
  }
}

TEST_F(SpinWheelTest, BackingOutMidSpinPaysOnceAndLeavesTheWheelUsable) {
  Open();
  Play("tap SpinWheel/SpinFree\nwait 0.5\nback\nuntil GenericReward 2\ntap GenericReward/Ok");
  const int prize = playtest::Look().gems;
  EXPECT_GT(prize, 0);
  // The wait leaves time for a second payment from the abandoned spin, which would raise the gems
  // above the prize already noted.
  Play("wait 6\ntap MainMenu/SpinWheel\nuntil SpinWheel");
  EXPECT_EQ(playtest::Look().gems, prize);
  Play("tap SpinWheel/SpinAd\nuntil RewardedAd 5");
}

TEST_F(SpinWheelTest, AToyPrizeCannotBeRerolledEvenWhereTheSetUpWouldOfferIt) {
  // With 500 gems in the profile, a missing reroll button can't be put down to an empty wallet.
  BootToMenu(
      test::Undisturbed(30, {{"Gems", 500}, {"ForestFrenzy_hasBeenFronted", 1}, {"DesertDisaster_hasBeenFronted", 1}}));
  SpinWheelReward toy;
  toy.RewardType = SpinWheelReward::SpinWheelRewardType::Animal;
  // Hands the prize straight to the rewards manager, so that the card is tested without a turn of
  // the wheel.
  MasterManager::RewardsManager().GetSpinWheelReward(toy);
  Play("until NewCard 5\nwait 1\nexpect buttons NewCard/Close");
  for (const auto* button : {"NewCard/RerollGems", "NewCard/RerollAd", "NewCard/LuckyBoost", "NewCard/BuyAnother"}) {
    EXPECT_FALSE(Offers(button)) << button;
  }
  Play("tap NewCard/Close\nuntil MainMenu 5");
}

TEST_F(SpinWheelTest, AToyWonIsInTheArmyAtOnceAndRevealedOnlyOnceTheWheelStops) {
  Open();
  auto& slots = Screen().spinWheelData.CurrencyItems;
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i].Chance = i == 2 ? 1 : 0;
  slots[2].RewardType = SpinWheelReward::SpinWheelRewardType::Animal;
  const int toys = MasterManager::ArmyManager().ArmySize();
  Play("tap SpinWheel/SpinFree\nwait 1");
  // One second into the turn the army has already grown, while the card must still be closed:
  // granting belongs to the spin, revealing to its end.
  EXPECT_EQ(MasterManager::ArmyManager().ArmySize(), toys + 1);
  EXPECT_FALSE(PanelManager::IsPanelEnabled(PanelID::NewCard));
  Play("until NewCard 10\nwait 1\nexpect buttons NewCard/Close");
}

// A currency prize is in the wallet from the spin, but reaches the bar only with its popup when the wheel stops, even
// when a coin from elsewhere redraws the bar meanwhile; an empty slot still shows its popup.
TEST_F(SpinWheelTest, ACurrencyPrizeIsShownOnlyWhenTheWheelStopsAndAlways) {
  // Zero is the edge case: neither the wallet nor the bar changes, yet the popup must still come
  // up and read x0.
  for (const int gems : {3, 0}) {
    SCOPED_TRACE(fmt::format("{} gems", gems));
    Open();
    auto& slots = Screen().spinWheelData.CurrencyItems;
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i].Chance = i == 2 ? 1 : 0;
    // Has to follow Open, which sets this slot back to 3 gems in each round.
    slots[2].CurrencyAmounts = {gems};
    const int before = playtest::Look().gems;
    Play("tap SpinWheel/SpinFree\nwait 1");
    MasterManager::InventoryManager().AddToCurrencies(1, Currency::Coins);
    // A reference, so the same name reads the old total during the turn and the new one after the
    // popup. With 3 gems the wallet is already at before + 3 while the bar still shows before.
    const std::string& bar = MasterManager::UIManager().currencyPanel->gemsText->text;
    EXPECT_EQ(playtest::Look().gems, before + gems);
    EXPECT_EQ(bar, std::to_string(before));
    EXPECT_FALSE(playtest::Look().popup);
    Play("until GenericReward 10");
    EXPECT_TRUE(Shows(fmt::format("x{}", gems)));
    EXPECT_EQ(bar, std::to_string(before + gems));
  }
}

TEST_F(SpinWheelTest, QuittingMidSpinKeepsThePrize) {
  Open();
  Play("tap SpinWheel/SpinFree\nwait 0.5");
  Restart();
  // The winner isn't fixed here, so only a gain can be expected; the smallest slot pays 1.
  EXPECT_GT(playtest::Look().gems, 0);
  EXPECT_EQ(UI_SpinWheel::TotalSpins(), 1);
}

// The ad's spin and the prize of the wedge at index 2, 3 gems or a toy, reach the disk in one write: a kill at any
// moment of the turn, with or without the save of a lost focus before it, keeps both.
TEST_F(SpinWheelTest, AKillWhileTheWheelTurnsKeepsThePrizeWithTheSpin) {
  struct Case {
    std::string_view first;
    double seconds;
    bool toy;
  };
  const Case cases[] = {{"focus off", 0, false}, {"focus off", 0.5, false}, {"focus off", 1.5, false},
                        {"focus off", 3, false}, {"", 1.5, false},          {"focus off", 0.5, true}};
  for (const auto& [first, seconds, toy] : cases) {
    SCOPED_TRACE(fmt::format("{} then a kill {} s later{}", first, seconds, toy ? ", a toy" : ""));
    Open();
    auto& slots = Screen().spinWheelData.CurrencyItems;
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i].Chance = i == 2 ? 1 : 0;
    // Uses up the free spin, so that the next one goes through the ad and the total after the
    // restart is 2. Its popup is closed before the counts are taken, which leaves only the ad's
    // prize to be measured.
    Play("tap SpinWheel/SpinFree\nuntil GenericReward 10\ntap GenericReward/Ok\nwait 1");
    // Changed only after the free spin, which therefore still pays gems and ends in GenericReward.
    if (toy) slots[2].RewardType = SpinWheelReward::SpinWheelRewardType::Animal;
    const int gems = playtest::Look().gems, toys = MasterManager::ArmyManager().ArmySize();
    Play(fmt::format("tap SpinWheel/SpinAd\nuntil RewardedAd 5\nwait 6.5\ntap RewardedAd/Done\n{}\nwait {}", first,
                     seconds));
    KillAndRestart();
    EXPECT_EQ(UI_SpinWheel::TotalSpins(), 2);
    EXPECT_EQ(playtest::Look().gems, toy ? gems : gems + 3);
    EXPECT_EQ(MasterManager::ArmyManager().ArmySize(), toy ? toys + 1 : toys);
  }
}

TEST_F(SpinWheelTest, SpinsReturnADayAfterTheFirstOnceAllAreUsed) {
  Boot(test::Veteran(8));
  auto& rewards = MasterManager::RewardsManager();
  rewards.IncrementSpinWheelSpins();
  // The first spin is now 20 hours old and the rest are made here. Four hours later the first is a
  // day old and the others only four hours, so a count back at 0 shows that the day runs from the
  // first.
  player().MoveClock(20 * 3600);
  while (rewards.CanSpinWheel()) rewards.IncrementSpinWheelSpins();
  rewards.UpdateSpinWheel();
  EXPECT_FALSE(rewards.CanSpinWheel());
  player().MoveClock(4 * 3600);
  rewards.UpdateSpinWheel();
  EXPECT_EQ(rewards.SpinWheelSpins(), 0);

  while (rewards.CanSpinWheel()) rewards.IncrementSpinWheelSpins();
  // With the clock 30 days back, a plain difference from the stored time would leave about 31 days
  // to wait; the remaining time must stay within one day.
  player().MoveClock(-30 * 24 * 3600);
  rewards.UpdateSpinWheel();
  EXPECT_LE(rewards.GetTimeRemainingSpinWheel(), 24 * 3600) << "a clock set back";
}

TEST_F(SpinWheelTest, TheOpenWheelWakesWhenItsCountdownEnds) {
  BootToMenu(test::Undisturbed(8));
  auto& rewards = MasterManager::RewardsManager();
  while (rewards.CanSpinWheel()) rewards.IncrementSpinWheelSpins();
  // The clock jumps a full day with the wheel open, and nothing is tapped or reopened before the
  // button is expected: the screen has to notice by itself.
  Play("wait 0.5\ntap MainMenu/SpinWheel\nuntil SpinWheel\nclock 86400\nwait 0.5\nexpect buttons SpinWheel/SpinAd");
}

}  // namespace
}  // namespace game
