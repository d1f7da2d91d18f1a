// The prize wheel: a few spins a day, the first ever free and the rest for an ad.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/rewards/spin_wheel_data.h"
#include "game/ui/kit/picture_names.h"

namespace game {

class SpinWheelWedge;
class UILocLabelBase;

class UI_SpinWheel : public Component {
 public:
  Ref<SceneObject> wheelTransform, spinButtonAdInactive;
  // Optional.
  Ref<SceneObject> closeButton;
  Ref<UILocLabelBase> remainingTimeText;
  Ref<Button> spinButtonFree, spinButtonAd;
  std::vector<Ref<SpinWheelWedge>> wedges;
  PictureName tickedIcon, untickedIcon;
  // One for each of the day's spins.
  std::vector<Ref<Image>> tickImages;
  SpinWheelData spinWheelData;
  // From seconds to the fraction of the turn; it must end at exactly 1.
  Curve spinCurve;
  // Whole turns before the stop.
  int rotations = 2;

  void Start() override;
  void Update() override;
  // A spin that is cut short shows its prize at once; it was paid with the spin.
  void OnDisable() override { FinishSpin(); }

  void Initialise();
  void RefreshDisplay();
  static int TotalSpins();
  static bool CanSpin();

  void ButtonEvent_SpinWheel();
  void ButtonEvent_SpinWheelFree();
  void SpinWheel();
  // The index of a slot, by weight; none for a wheel without slots.
  std::optional<int> SelectRandomItem() const;
  // Degrees clockwise that bring the slot under the pointer.
  float StopAngle(int slot) const;
  // Pays the slot as the spin starts, to be shown when the wheel stops.
  RewardsManager::PaidPrize AwardItem(const SpinWheelReward& reward) const;
  void OnSpinWheelMultiplierExpired(int /*countdownId*/) const {}

 private:
  Routine Spin();
  void Turn(float degrees);
  void FinishSpin();

  float spinTime_ = 0, slotSize_ = 0;
  RoutineHandle wheelSpinCoroutine_;
  // The slot that the running spin has paid, and what it paid, to show when it stops.
  std::optional<int> prize_;
  RewardsManager::PaidPrize paid_;
  bool hasSeenFTUE_ = false;
};

void BuildSpinWheelPanel(SceneObject& parent);

}  // namespace game
