// A free camera rig: one finger pans, two pinch, and both coast on after the fingers lift. Battles do not use it.
#pragma once

#include <array>
#include <limits>
#include <numeric>
#include <optional>

#include "game/prelude.h"

namespace game {

// Sits on the rig. Zoom is the child camera's orthographic size if it has one, or else its field of view.
class PinchZoom : public Component {
 public:
  enum class PanPlanes { LocalXZRelative, LocalXYRelative };
  enum class TouchStates { None, Down, RecentlyUp };
  // The rig's x lies from left to right, and its z from top to bottom.
  struct CameraLimits {
    static constexpr float kNone = std::numeric_limits<float>::max();
    float left = -kNone, right = kNone, top = -kNone, bottom = kNone;
  };
  using Fingers = std::array<Vec2, 2>;

  static inline Ref<PinchZoom> instance;

  Ref<Camera> childCamera;
  PanPlanes panPlane = PanPlanes::LocalXZRelative;
  Vec2 panSpeed{1, 2};
  // The share of its momentum that a pan or a zoom keeps each frame.
  float panDecelRate = 0.85f, zoomDecelRate = 0.85f;
  float minZoom = 12, maxZoom = 30;
  // Each frame.
  float snapToPanSpeed = 10, snapToZoomSpeed = 1;
  // The squared distance from the viewport's middle at which a glide ends.
  float snapToThreshold = 0.001f;
  // Touches are ignored while this is above 0.
  int inputBlockers = 0;

  void OnCreate() override;
  void Update() override;

  float CurrentZoom() const;
  void SetCurrentZoom(float zoom);

  void BlockInput() { ++inputBlockers; }
  void UnblockInput() { inputBlockers = std::max(inputBlockers - 1, 0); }

  bool IsSnapping() const { return snapToDestination_ || snapToZoom_ != 0; }
  // Glides until `position` is in the middle of the view. A zoom of 0 leaves the zoom alone.
  void StartSnappingTo(std::optional<Vec3> position, float zoom);
  void RestorePreSnapZoom(std::optional<Vec3> position);

  void SetCameraLimits(const CameraLimits& limits, bool /*overrideOnly*/ = false) { limits_ = limits; }
  Vec3 LimitPos(Vec3 position) const;
  void Reset();

  // One frame of a pinch; none when two fingers are not down.
  void StepTwoFingers(std::optional<Fingers> fingers);
  // Coasts at the last steps' average, or at a velocity given in the rig's space.
  void StartPanMomentum(std::optional<Vec3> velocity = {});

 private:
  // The last steps of a gesture. Only those since the ring wrapped count towards the average.
  template <class T>
  struct StepRing {
    std::array<T, 10> steps{};
    std::size_t saved = 0;

    void Add(T step) {
      steps[saved] = step;
      saved = (saved + 1) % steps.size();
    }
    T Average() const {
      return saved ? std::accumulate(steps.begin(), steps.begin() + saved, T{}) / static_cast<float>(saved) : T{};
    }
  };

  void StepSnap();
  void StepOneFinger();
  void Pan(Vec2 pixels);
  // From the screen's axes to the world's, by way of the pan plane.
  Vec3 OnPanPlane(Vec2 move) const;
  void ResetPanMomentum();
  void ResetZoomMomentum();

  CameraLimits limits_;
  TouchStates touchStateOneFinger_ = TouchStates::None, touchStateTwoFingers_ = TouchStates::None;
  std::optional<Vec2> oldPointer_;
  std::optional<Fingers> oldFingers_;
  Vec2 oldTouchMidPos_{0};
  StepRing<Vec3> panVels_;
  StepRing<float> zoomVels_;
  Vec3 avePanVel_{0};
  float aveZoomVel_ = 0;
  std::optional<Vec3> snapToDestination_;
  float snapToZoom_ = 0, zoomBeforeSnapping_ = 0;
};

// Blocks the rig's input for as long as it is enabled.
class PinchZoomLock : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
