// The free camera rig's gestures, momentum and glides.
#include "game/battle/camera/pinch_zoom.h"

#include <stdexcept>
#include <utility>

#include "engine/render/camera.h"
#include "engine/scene/input.h"

namespace game {
namespace {

// Moves and zooms a camera rig from touch and wheel input, one step a frame. Update lets a glide
// run alone; otherwise it feeds the two-finger step first and the one-finger step second, because
// the latter leaves the panning to a pinch that is down. Both gestures run through None, Down and
// RecentlyUp: while down they record their steps, on release they take the average, and then they
// shrink it each frame until it falls below a threshold here. Both pan through Pan and share the
// remembered pointer and fingers, which either reset clears.
constexpr float kSlowestPanSquared = 0.01f, kSlowestZoom = 0.001f;
// How much one notch of the wheel spreads the fingers; momentum carries it about six times as far.
constexpr float kSpreadPerNotch = 1.02f;

Vec2 Midpoint(const PinchZoom::Fingers& fingers) { return (fingers[0] + fingers[1]) / 2.f; }
// At least a pixel, since it is divided by.
float Spread(const PinchZoom::Fingers& fingers) { return std::max(glm::distance(fingers[0], fingers[1]), 1.f); }

// Two made-up fingers, level with the pointer and equally far from it, so their midpoint stays put
// and the wheel zooms without panning. At 0 notches they are 200 pixels apart, at 1 notch 204.
PinchZoom::Fingers FingersRoundPointer(float notches) {
  const Vec2 reach{100 * std::pow(kSpreadPerNotch, notches), 0};
  return {Input::PointerPosition() - reach, Input::PointerPosition() + reach};
}

}  // namespace

void PinchZoom::OnCreate() {
  if (instance) throw std::logic_error("Singleton instance already exists");
  instance = this;
}

float PinchZoom::CurrentZoom() const { return childCamera->orthographicSize.value_or(childCamera->fieldOfView); }

// Sets the zoom as given: minZoom and maxZoom bind only the pinch and its coasting, so a glide may
// go beyond them.
void PinchZoom::SetCurrentZoom(float zoom) {
  (childCamera->orthographicSize ? *childCamera->orthographicSize : childCamera->fieldOfView) = zoom;
}

// The zoom to return to is taken at the moment of the call, before the glide has changed anything.
void PinchZoom::StartSnappingTo(std::optional<Vec3> position, float zoom) {
  snapToDestination_ = position;
  snapToZoom_ = zoom;
  zoomBeforeSnapping_ = CurrentZoom();
}

void PinchZoom::RestorePreSnapZoom(std::optional<Vec3> position) {
  snapToDestination_ = position;
  // The saved zoom is used up here. Another call without a new start finds 0, which leaves the
  // zoom alone.
  snapToZoom_ = std::exchange(zoomBeforeSnapping_, 0);
}

// Height passes through, since y serves as its own lower and upper bound. Top is the smaller z, so
// left must not exceed right, nor top exceed bottom.
Vec3 PinchZoom::LimitPos(Vec3 position) const {
  return glm::clamp(position, {limits_.left, position.y, limits_.top}, {limits_.right, position.y, limits_.bottom});
}

// Ends both gestures and their coasting, but not a glide that is under way.
void PinchZoom::Reset() {
  ResetPanMomentum();
  ResetZoomMomentum();
}

void PinchZoom::Update() {
  if (IsSnapping()) return StepSnap();
  if (const float notches = Input::Wheel(); notches != 0) {
    // A turn of the wheel is a whole pinch in one frame.
    ResetZoomMomentum();
    // The first call only starts the pinch, and the second zooms by the change in spread. One
    // notch takes a zoom of 20 to 20 * 200 / 204, about 19.6.
    StepTwoFingers(FingersRoundPointer(0));
    StepTwoFingers(FingersRoundPointer(notches));
  } else {
    // With no fingers, a pinch that was down turns into coasting, and one that coasts takes its
    // next step.
    StepTwoFingers({});
  }
  StepOneFinger();
}

Vec3 PinchZoom::OnPanPlane(Vec2 move) const {
  return Owner().Rotation() * (panPlane == PanPlanes::LocalXZRelative ? Vec3(move.x, 0, move.y) : Vec3(move, 0));
}

void PinchZoom::StepSnap() {
  if (snapToDestination_) {
    // How far the target is from the middle of the view, in shares of the viewport. At 0.7 across,
    // the offset is 0.2, and a speed of 10 moves the rig 2 units this frame.
    const Vec3 offset = OnPanPlane(Vec2(childCamera->WorldToViewportPoint(*snapToDestination_)) - 0.5f);
    if (SqrLength(offset) < snapToThreshold) {
      snapToDestination_.reset();
    } else {
      Owner().SetPosition(Owner().Position() + offset * snapToPanSpeed);
    }
  }
  if (snapToZoom_ == 0) return;
  // Judged before the move, which then lands exactly on the target. From 15 to 17.5 at speed 1 the
  // zoom goes 16, 17, 17.5, and the glide ends with that last step.
  const bool arrives = std::abs(snapToZoom_ - CurrentZoom()) < snapToZoomSpeed;
  SetCurrentZoom(MoveTowards(CurrentZoom(), snapToZoom_, snapToZoomSpeed));
  if (arrives) snapToZoom_ = 0;
}

void PinchZoom::Pan(Vec2 pixels) {
  // The zoom counts as half the view's height: at 20 on a screen 1000 pixels high, a pixel is 0.04
  // units.
  const float unitsPerPixel = CurrentZoom() / static_cast<float>(childCamera->PixelSize().y) * 2;
  const Vec3 from = Owner().Position(), to = LimitPos(from + OnPanPlane(panSpeed * pixels * unitsPerPixel));
  Owner().SetPosition(to);
  // Records the distance really moved, after the limits, so pushing against an edge builds up no
  // momentum.
  panVels_.Add(to - from);
}

void PinchZoom::StepTwoFingers(std::optional<Fingers> fingers) {
  const auto zoomTo = [this](float zoom) { SetCurrentZoom(std::clamp(zoom, minZoom, maxZoom)); };
  if (!fingers || inputBlockers > 0) {
    if (touchStateTwoFingers_ == TouchStates::Down) {
      // The frame of the release only takes the average; the coasting starts on the next one.
      aveZoomVel_ = zoomVels_.Average();
      touchStateTwoFingers_ = TouchStates::RecentlyUp;
    } else if (touchStateTwoFingers_ == TouchStates::RecentlyUp) {
      aveZoomVel_ *= zoomDecelRate;
      zoomTo(CurrentZoom() + aveZoomVel_);
      if (std::abs(aveZoomVel_) < kSlowestZoom) ResetZoomMomentum();
    }
    return;
  }

  // Resetting the pan also forgets the old fingers. A pinch that is still down then starts afresh
  // below, as there is nothing to measure against.
  if (touchStateTwoFingers_ == TouchStates::Down && oldFingers_) {
    // The pan follows the fingers one frame late.
    Pan(oldTouchMidPos_ - Midpoint(*oldFingers_));
    oldTouchMidPos_ = Midpoint(*oldFingers_);
    const float before = CurrentZoom();
    zoomTo(before * Spread(*oldFingers_) / Spread(*fingers));
    // Measured after the clamp, so a pinch held at a zoom bound adds steps of 0.
    zoomVels_.Add(CurrentZoom() - before);
  } else {
    // Steps from before the pinch must not count towards the momentum that follows it.
    panVels_ = {};
    ResetZoomMomentum();
    touchStateTwoFingers_ = TouchStates::Down;
    oldTouchMidPos_ = Midpoint(*fingers);
  }
  oldFingers_ = fingers;
}

void PinchZoom::StepOneFinger() {
  const auto touch = Input::CurrentTouch();
  const bool pressed = touch && touch->phase == TouchPhase::Began;
  const auto grab = [this] {
    ResetPanMomentum();
    // Must follow the reset, which sets the state to None.
    touchStateOneFinger_ = TouchStates::Down;
  };
  switch (touchStateOneFinger_) {
    case TouchStates::None:
      if (pressed && inputBlockers == 0) grab();
      return;
    case TouchStates::Down:
      if (!Input::PointerHeld() || inputBlockers > 0) return StartPanMomentum();
      if (touchStateTwoFingers_ == TouchStates::Down) return;
      // The first frame of a drag has no old pointer, so it moves by nothing instead of jumping.
      Pan(oldPointer_.value_or(Input::PointerPosition()) - Input::PointerPosition());
      oldPointer_ = Input::PointerPosition();
      return;
    case TouchStates::RecentlyUp:
      if (pressed) return grab();
      avePanVel_ *= panDecelRate;
      Owner().SetPosition(LimitPos(Owner().Position() + avePanVel_));
      // Compared as squares: the pan stops below 0.1 units a frame. From 1 unit a frame at a rate
      // of 0.85 that takes 15 frames.
      if (SqrLength(avePanVel_) < kSlowestPanSquared) ResetPanMomentum();
      return;
  }
  throw std::logic_error(fmt::format("Unhandled One Finger state {}", static_cast<int>(touchStateOneFinger_)));
}

void PinchZoom::StartPanMomentum(std::optional<Vec3> velocity) {
  // A given velocity is turned into world space, which the recorded steps are in already.
  avePanVel_ = velocity ? Owner().Rotation() * *velocity : panVels_.Average();
  touchStateOneFinger_ = TouchStates::RecentlyUp;
}

void PinchZoom::ResetPanMomentum() {
  oldPointer_.reset();
  oldFingers_.reset();
  panVels_ = {};
  avePanVel_ = {};
  touchStateOneFinger_ = TouchStates::None;
}

void PinchZoom::ResetZoomMomentum() {
  // Without an old pointer, a drag that goes on after the reset continues from where the pointer
  // is now.
  oldPointer_.reset();
  oldFingers_.reset();
  zoomVels_ = {};
  aveZoomVel_ = 0;
  touchStateTwoFingers_ = TouchStates::None;
}

// Locks are counted, so several may overlap, and input returns when the last is disabled. Without
// a rig there is nothing to count.
void PinchZoomLock::OnEnable() {
  if (PinchZoom::instance) PinchZoom::instance->BlockInput();
}

void PinchZoomLock::OnDisable() {
  if (PinchZoom::instance) PinchZoom::instance->UnblockInput();
}

}  // namespace game
