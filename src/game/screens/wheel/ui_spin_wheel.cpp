// The prize wheel: a few spins a day, the first ever free and the rest for an ad.
#include "game/screens/wheel/ui_spin_wheel.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "game/art/sound_names.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/online/ads/ad_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/screens/wheel/spin_wheel_wedge.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"

namespace game {
namespace {

// Runs the prize wheel from the press of a button to the display of the prize. Both buttons lead
// to SpinWheel, which picks a slot by weight, pays it, records the spin and starts the Spin
// routine that turns the wheel. A value in prize_ means that a spin is still to be finished.
// FinishSpin clears it, sets the wheel at its stop, shows what was paid and refreshes the buttons,
// whether the routine, a new spin or OnDisable calls it.
constexpr std::string_view ftueString = "Has_Seen_Spin_Wheel_FTUE";

}  // namespace

int UI_SpinWheel::TotalSpins() { return MasterManager::RewardsManager().SpinWheelSpins(); }
bool UI_SpinWheel::CanSpin() { return MasterManager::RewardsManager().CanSpinWheel(); }

void UI_SpinWheel::Start() {
  Initialise();
  PanelManager::SubscribePreEnable(PanelID::SpinWheel, Bind(*this, &UI_SpinWheel::RefreshDisplay));
  RefreshDisplay();
}

void UI_SpinWheel::Initialise() {
  spinTime_ = spinCurve.EndTime();
  // The floor of 1 keeps a wheel without slots from dividing by zero.
  slotSize_ = 360.f / std::max<std::size_t>(spinWheelData.CurrencyItems.size(), 1);
  hasSeenFTUE_ = ExtendedPlayerPrefs::GetInt(ftueString) == 1;
}

void UI_SpinWheel::RefreshDisplay() {
  spinButtonAd->Owner().SetActive(CanSpin() && hasSeenFTUE_);
  spinButtonFree->Owner().SetActive(CanSpin() && !hasSeenFTUE_);
  spinButtonAdInactive->SetActive(!CanSpin());
  remainingTimeText->Owner().SetActive(!CanSpin());
  if (closeButton) closeButton->SetActive(true);
  // Wedges pair with slots by index, and at() throws if there are more wedges than slots.
  for (std::size_t i = 0; i < wedges.size(); ++i) wedges[i]->Initialise(spinWheelData.CurrencyItems.at(i));
  for (int i = 0; i < std::ssize(tickImages); ++i) tickImages[i]->sprite = i < TotalSpins() ? tickedIcon : untickedIcon;
}

// RefreshDisplay hides the countdown once a spin is available, so the first test does not refresh
// again on the next frame.
void UI_SpinWheel::Update() {
  // The menu underneath gives the spins back when the countdown ends.
  if (CanSpin() && remainingTimeText->Owner().ActiveSelf()) RefreshDisplay();
  if (CanSpin()) return;
  const int seconds = MasterManager::RewardsManager().GetTimeRemainingSpinWheel();
  remainingTimeText->SetSubstituteStrings({Global::TimeFormattedString(seconds)});
}

void UI_SpinWheel::ButtonEvent_SpinWheel() {
  if (!CanSpin()) return;
  if (wheelSpinCoroutine_) return Log::Info("Already spinning the spin wheel");
  AdManager::ShowRewarded("SpinWheel", Bind(*this, &UI_SpinWheel::SpinWheel));
}

void UI_SpinWheel::ButtonEvent_SpinWheelFree() {
  if (!CanSpin()) return;
  ExtendedPlayerPrefs::SetInt(ftueString, 1);
  hasSeenFTUE_ = true;
  SpinWheel();
}

void UI_SpinWheel::SpinWheel() {
  // Settles an unfinished spin first, since prize_ and paid_ are about to be overwritten.
  FinishSpin();
  // The count before the increment is the index of this spin's tick: after one spin, tickImages[1]
  // is marked. The test covers a count beyond the row of ticks.
  if (TotalSpins() < std::ssize(tickImages)) tickImages[TotalSpins()]->sprite = tickedIcon;
  auto& rewards = MasterManager::RewardsManager();
  rewards.IncrementSpinWheelSpins();
  prize_ = SelectRandomItem();
  // Paid here, so that the write that spends the spin holds its prize: a kill while the wheel turns loses neither.
  if (prize_) paid_ = AwardItem(spinWheelData.CurrencyItems.at(*prize_));
  rewards.SetSpinsWheelSpins(TotalSpins());
  if (!prize_) return RefreshDisplay();
  if (closeButton) closeButton->SetActive(false);
  spinButtonAd->Owner().SetActive(false);
  spinButtonFree->Owner().SetActive(false);
  spinButtonAdInactive->SetActive(true);
  Audio::Play("UI_SpinningWheel");
  wheelSpinCoroutine_ = StartRoutine(Spin());
}

std::optional<int> UI_SpinWheel::SelectRandomItem() const {
  const auto& slots = spinWheelData.CurrencyItems;
  if (slots.empty()) return std::nullopt;
  float total = 0;
  for (const auto& slot : slots) total += slot.Chance;
  // With chances 50, 30 and 20, a roll of 60 leaves 10 after slot 0 and -20 after slot 1, so slot
  // 1 wins. The loop stops short of the last slot, which takes whatever is left, rounding
  // included.
  float rest = Random().Range(0.f, total);
  int index = 0;
  for (; index + 1 < std::ssize(slots); ++index) {
    rest -= slots[index].Chance;
    if (rest <= 0) break;
  }
  return index;
}

// With 8 slots of 45 degrees and 4 rotations, slot 3 stops at 112.5 + 1440 = 1552.5 degrees.
float UI_SpinWheel::StopAngle(int slot) const { return slotSize_ * (slot - 0.5f) + rotations * 360.f; }

Routine UI_SpinWheel::Spin() {
  for (float time = 0; time < spinTime_; time += Time::Delta()) {
    Turn(spinCurve.Evaluate(time) * StopAngle(*prize_));
    co_await WaitOneFrame();
  }
  FinishSpin();
}

RewardsManager::PaidPrize UI_SpinWheel::AwardItem(const SpinWheelReward& reward) const {
  return MasterManager::RewardsManager().PaySpinWheelReward(reward);
}

void UI_SpinWheel::Turn(float degrees) { wheelTransform->SetLocalRotation(AngleAxis(-degrees, kForward)); }

void UI_SpinWheel::FinishSpin() {
  // Emptying prize_ before anything else makes a repeated call return at the next line, so a prize
  // is shown once.
  const auto prize = std::exchange(prize_, std::nullopt);
  if (!prize) return;
  wheelSpinCoroutine_.Stop();
  Audio::Stop("UI_SpinningWheel");
  Turn(StopAngle(*prize));
  if (!MasterManager::Quitting()) MasterManager::RewardsManager().ShowSpinWheelPrize(std::exchange(paid_, {}));
  RefreshDisplay();
}

}  // namespace game
