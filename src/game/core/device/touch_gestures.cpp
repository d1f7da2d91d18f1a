// Recognises taps and swipes.
#include "game/core/device/touch_gestures.h"

#include "engine/scene/input.h"

namespace game {

// Turns the current touch into at most one gesture per press. Creation sets the swipe threshold
// from the screen density, so it must come before the first update; at 160 dots per inch, a
// quarter inch is 40 pixels, kept squared as 1600. A press starts undecided and becomes a swipe
// once it travels past that, or a tap if it is released first.
void TouchGestures::OnCreate() {
  ResetGestures();
  const float distance = Screen::Dpi() * swipeDistanceInches;
  swipeRecogniseDistanceSquared_ = distance * distance;
}

void TouchGestures::ResetGestures() {
  state_ = States::None;
  touchDownPos_ = {0, 0};
}

TouchGestures::GestureTypes TouchGestures::UpdateGestures() {
  const auto touch = Input::CurrentTouch();
  if (!touch) return GestureTypes::None;
  if (touch->phase == TouchPhase::Began) {
    touchDownPos_ = touch->position;
    state_ = States::RecentlyDown;
    return GestureTypes::None;
  }

  // Read before the state changes below, so that a release can still count as a tap and a
  // recognised swipe is not reported again.
  const bool undecided = state_ == States::RecentlyDown;
  const Vec2 travel = touch->position - touchDownPos_;
  const bool swiped = undecided && glm::dot(travel, travel) > swipeRecogniseDistanceSquared_;
  const bool released = touch->phase == TouchPhase::Ended;
  if (swiped) state_ = States::SwipeRecognised;
  if (released) state_ = States::None;

  if (!swiped) return undecided && released ? GestureTypes::Tap : GestureTypes::None;
  // The longer axis decides, and a tie counts as horizontal: a travel of (30, -50) is a swipe
  // down.
  if (std::abs(travel.y) > std::abs(travel.x)) return travel.y > 0 ? GestureTypes::SwipeUp : GestureTypes::SwipeDown;
  return travel.x > 0 ? GestureTypes::SwipeRight : GestureTypes::SwipeLeft;
}

}  // namespace game
