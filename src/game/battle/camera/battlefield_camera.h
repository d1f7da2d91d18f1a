// The battle area's camera rig: side-to-top in set-up, tracking in the fight, a glide at the end.
#pragma once

#include "game/prelude.h"

namespace game {

// Pans and tracking move the rig; the views are poses of its child camera.
class BattlefieldCamera : public Component {
 public:
  static inline Ref<BattlefieldCamera> instance;

  // Manual zoom, in degrees of field of view. It is off below the campaign level index `earlyGameFovLockLevel`.
  float zoomSensitivity = 2, zoomSmoothTime = 0.2f, maxZoomIn = 15, maxZoomOut = 90;
  int earlyGameFovLockLevel = 0;
  // Panning, and its limits around the start position at full zoom-out.
  float panSpeed = 20, xMin = 0, xMax = 0, zMin = 0, zMax = 0;

  Vec3 startPosition{0};
  Vec3 topViewPosition{0}, topViewRotation{0};
  Vec3 sideViewPosition{0}, sideViewRotation{0};
  Vec3 startingBattlePosition{0}, startingBattleRotation{0};
  // The width and depth of floor that the side and top views show at full zoom-out. They draw back for a larger arena.
  Vec2 framedSize{1};
  Curve transitionCurve = Curve::Linear(), transitionToBattleCurve = Curve::Linear();
  float automaticTransitionLength = 1, transitionToBattleLength = 1;

  // Tracking. Changes smaller than the step sizes are not followed, which keeps the picture calm.
  float moveLerpSpeed = 2, zoomSpeed = 6, padding = 12;
  float zoomOutStepSize = 4, zoomInStepSize = 6, moveStepSize = 3;
  float secondsToResume = 3, maxAutoFov = 26, minAutoFov = 10;
  // From an army's centre to the rig's target.
  float eorXOffset = 0, eorZOffset = 0;

  // Drags leave the set-up view alone.
  bool lockPosition = false;

  void OnCreate() override;
  void LateUpdate() override;

  // Centres the set-up views on an arena, and fits them to it.
  void FrameArena(const Bounds& arena);
  void SetToStartPos();
  void ChangePreroundPosition(float deltaLerp);
  // To the top view, or back to the side view.
  void LerpToPreroundPosition(bool toSortie);
  void LerpToBattlefieldPosition();
  // Glides to the middle of the other side of `isPlayer`.
  void SetEorPosition(bool isPlayer, float length);

  // In pixels.
  void Pan(Vec2 direction);
  void Zoom(float zoomDelta);
  void ResetZoom();

  void FocusOnPoint(Vec3 point, float distance, float time, float shake);
  void ReleaseFocus(float time) { FocusOnPoint(cachedFocusPosition_, 0, time, 0); }

  void StartAutoTracking() { autoTrackingEnabled_ = true; }
  void StopAutoTracking() { autoTrackingEnabled_ = false; }
  bool IsAutoTracking() const { return autoTrackingEnabled_; }
  void SetCameraLock(bool locked) { lockPosition = locked; }

 private:
  enum class Transition { None, Preround, ToBattle, ToEor, ToFocus };
  // The camera's local position and Euler angles.
  struct View {
    Vec3 position{0}, rotation{0};
  };

  View SideView() const { return {sideViewPosition * framingScale_, sideViewRotation}; }
  View TopView() const { return {topViewPosition * framingScale_, topViewRotation}; }
  void ShowView(const View& from, const View& to, float amount);
  void Begin(Transition transition, const View& from, const View& to, float length);
  void UpdateTransition();
  void UpdateAutoCamera();
  void AimTracking();

  Ref<Camera> cam_;
  float zoomVelocity_ = 0, framingScale_ = 1;
  // 0 is the side view and 1 the top view.
  float startPositionLerpBetween_ = 0;
  View current_, start_, end_;
  Transition transition_ = Transition::None;
  float transitionLength_ = 0, transitionLifespan_ = 0;
  Vec3 eorStartPos_{0}, eorEndPos_{0}, cachedFocusPosition_{0};
  float currentShake_ = 0;

  float targetFov_ = 20;
  Vec3 targetPosition_{0};
  float autoTrackingUpdateTimer_ = 0, autoTrackingResumeTimer_ = 0;
  bool autoTrackingEnabled_ = false;
};

void Read(const Data& data, BattlefieldCamera& camera);

}  // namespace game
