// Recognises taps and swipes.
#pragma once

#include "game/prelude.h"

namespace game {

class TouchGestures : public Component {
 public:
  enum class GestureTypes { None, SwipeUp, SwipeLeft, SwipeRight, SwipeDown, Tap, SwipeLeftRight, SwipeUpDown };

  float swipeDistanceInches = 0.25f;

  void ResetGestures();
  // The owner calls it once a frame. A swipe is reported once, as soon as it is long enough.
  GestureTypes UpdateGestures();

  void OnCreate() override;

 private:
  enum class States { None, RecentlyDown, SwipeRecognised };

  States state_ = States::None;
  Vec2 touchDownPos_{0, 0};
  float swipeRecogniseDistanceSquared_ = 0;
};

}  // namespace game
