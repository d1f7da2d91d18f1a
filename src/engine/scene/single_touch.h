// Simple questions about the one touch. It still counts in the frame in which it ends.
#pragma once

#include "engine/base/run_state.h"
#include "engine/scene/input.h"

namespace engine {

class SingleTouch {
 public:
  static int GetTouchCount() { return IsTouching() ? 1 : 0; }
  static bool IsTouching() { return Input::CurrentTouch().has_value(); }
  static bool JustTouchedDown() { return IsTouching() && Input::CurrentTouch()->phase == TouchPhase::Began; }
  // True in every frame without a touch.
  static bool JustTouchedUp() { return !IsTouching(); }

  // Without a touch it gives false, and the position that it gave last.
  static bool GetTouchPosition(Vec3& outPosition) {
    Vec3& lastTouchPos = RunState<SingleTouch>().lastTouchPos_;
    if (const auto touch = Input::CurrentTouch()) lastTouchPos = Vec3(touch->position, 0);
    outPosition = lastTouchPos;
    return IsTouching();
  }

 private:
  Vec3 lastTouchPos_;
};

}  // namespace engine
