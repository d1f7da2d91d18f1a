// Starts an animation at a random point.
#include "game/battle/effects/animation_start.h"

#include "engine/animation/animator.h"

namespace game {

// Each enabling draws afresh: the clip's starting point, between 0 and 0.5 unless set otherwise,
// then the playing speed, then a value for every listed float.
void AnimationStart::OnEnable() {
  targetAnimator->Play(defaultAnimName, 0, Random().Range(minNormStart, maxNormStart));
  targetAnimator->speed = Random().Range(minSpeed, maxSpeed);
  for (const auto& name : startBools) targetAnimator->SetBool(name, true);
  for (const auto& [name, minValue, maxValue] : startFloats) {
    targetAnimator->SetFloat(name, Random().Range(minValue, maxValue));
  }
}

}  // namespace game
