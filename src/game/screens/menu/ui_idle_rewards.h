// Shows what the idle chest holds and pays it out, on its own panel and in the chest-full popup.
#pragma once

#include "game/prelude.h"

namespace game {

class UILocLabelBase;

class UI_IdleRewards : public Component {
 public:
  Ref<UILocLabelBase> coinsRate, gemsRate;
  Ref<Text> coinsAmount, gemsAmount;
  Ref<SceneObject> threeTimesRewardButton;
  // May be absent.
  Ref<SceneObject> closeButton;

  void WhenEnabled();
  void TripleRewards();
  // Pays, and closes the panel.
  void ClaimRewards();
  void ClaimRewardsHeadless();

  void Start() override;
  void Update() override;
  // Leaving by the back key after the ad still pays what the ad earned.
  void OnDisable() override;

 private:
  void OnTripleAdWatched();
  void ShowAmounts();

  int previousMinute_ = -1;
  bool hasSeenVideoAd_ = false, hasOpenedAtMaxCapacity_ = false;
};

// Counts the local clock's minutes; the idle chest is brought up to date whenever it changes.
int CurrentMinute();

void BuildIdleRewardsPanel(SceneObject& parent);
void BuildIdleRewardsPopup(SceneObject& parent);

}  // namespace game
