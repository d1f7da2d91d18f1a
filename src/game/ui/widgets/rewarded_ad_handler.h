// Lets a button be pressed only while a rewarded ad is ready.
#pragma once

#include "game/prelude.h"

namespace game {

class RewardedAdHandler : public Component {
 public:
  Ref<Button> button;
  // Gets the bool "Inactive". May be absent.
  Ref<Animator> buttonAnim;
  // Seconds between checks.
  float testFrequency = 0.25f;

  void UpdateButton();

  void OnEnable() override { UpdateButton(); }
  void Update() override;

 private:
  float testTimer_ = 0;
};

}  // namespace game
