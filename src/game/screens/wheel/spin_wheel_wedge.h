// One slot on the wheel: its icon, and its amount or rank.
#pragma once

#include "game/prelude.h"

namespace game {

class StarsContainer;
class UILocLabelBase;
struct SpinWheelReward;

class SpinWheelWedge : public Component {
 public:
  Ref<UILocLabelBase> nameText;
  Ref<Image> icon;
  Ref<StarsContainer> stars;

  void Initialise(const SpinWheelReward& reward);
};

}  // namespace game
