// Starts an animation at a random point and speed whenever it is enabled, so that copies do not move in step.
#pragma once

#include "game/prelude.h"

namespace game {

class AnimationStart : public Component {
 public:
  struct AnimFloat {
    std::string name;
    float minValue = 0, maxValue = 0;
  };

  Ref<Animator> targetAnimator;
  std::string defaultAnimName;
  float minNormStart = 0, maxNormStart = 0.5f;
  float minSpeed = 1, maxSpeed = 1;
  std::vector<std::string> startBools;
  std::vector<AnimFloat> startFloats;

  void OnEnable() override;
};

}  // namespace game
