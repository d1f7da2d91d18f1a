// The battle camera's views, transitions, manual control and tracking.
#include "game/battle/camera/battlefield_camera.h"

#include "engine/base/data.h"
#include "engine/base/smoothing.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/master_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/screens/hud/flyout_manager.h"

namespace game {
namespace {

// Moves the battle camera on two levels: the rig travels over the floor, while its child camera
// takes a local pose between two views. Begin sets up a timed transition in place of any running
// one, and LateUpdate advances it through UpdateTransition. Tracking runs after that in the same
// frame and steers the rig's position and the field of view towards stored targets. Manual panning
// suspends tracking for a while. OnCreate must come first, since it finds the child camera that
// the rest uses.
constexpr float kTrackingInterval = 0.2f;

// The tangent of half the angle: 90 degrees gives 1, so at distance 5 the view reaches 5 units to
// either side of its middle.
float HalfViewAtUnitDistance(float fieldOfView) { return std::tan(glm::radians(fieldOfView / 2)); }

}  // namespace

void Read(const Data& data, BattlefieldCamera& camera) {
  using Rig = BattlefieldCamera;
  // Pairs each key with a member pointer, so that one loop reads all the plain floats.
  const std::pair<const char*, float Rig::*> numbers[] = {
      {"zoomSensitivity", &Rig::zoomSensitivity},
      {"zoomSmoothTime", &Rig::zoomSmoothTime},
      {"maxZoomIn", &Rig::maxZoomIn},
      {"maxZoomOut", &Rig::maxZoomOut},
      {"panSpeed", &Rig::panSpeed},
      {"xMin", &Rig::xMin},
      {"xMax", &Rig::xMax},
      {"zMin", &Rig::zMin},
      {"zMax", &Rig::zMax},
      {"automaticTransitionLength", &Rig::automaticTransitionLength},
      {"transitionToBattleLength", &Rig::transitionToBattleLength},
      {"moveLerpSpeed", &Rig::moveLerpSpeed},
      {"zoomSpeed", &Rig::zoomSpeed},
      {"padding", &Rig::padding},
      {"zoomOutStepSize", &Rig::zoomOutStepSize},
      {"zoomInStepSize", &Rig::zoomInStepSize},
      {"moveStepSize", &Rig::moveStepSize},
      {"secondsToResume", &Rig::secondsToResume},
      {"maxAutoFov", &Rig::maxAutoFov},
      {"minAutoFov", &Rig::minAutoFov},
      {"eorXOffset", &Rig::eorXOffset},
      {"eorZOffset", &Rig::eorZOffset}};
  for (const auto& [key, field] : numbers) data.Required(key, camera.*field);
  data.Required("earlyGameFovLockLevel", camera.earlyGameFovLockLevel);
  data.Required("topViewPosition", camera.topViewPosition);
  data.Required("topViewRotation", camera.topViewRotation);
  data.Required("sideViewPosition", camera.sideViewPosition);
  data.Required("sideViewRotation", camera.sideViewRotation);
  data.Required("startingBattlePosition", camera.startingBattlePosition);
  data.Required("startingBattleRotation", camera.startingBattleRotation);
  data.Required("framedSize", camera.framedSize);
  data.Required("transitionCurve", camera.transitionCurve);
  data.Required("transitionToBattleCurve", camera.transitionToBattleCurve);
  // Pan and AimTracking hand these limits to std::clamp, whose behaviour is undefined when the
  // lower one exceeds the upper.
  data.Check(camera.maxZoomIn <= camera.maxZoomOut && camera.minAutoFov <= camera.maxAutoFov &&
                 camera.xMin <= camera.xMax && camera.zMin <= camera.zMax,
             "a range is upside down");
}

void BattlefieldCamera::OnCreate() {
  // The first rig stays the instance. A later one destroys its own object and returns before it
  // looks for a camera.
  if (instance) return Owner().Destroy();
  instance = this;
  cam_ = Owner().GetInChildren<Camera>(Search::IncludeInactive);
  ShowView(SideView(), TopView(), 0);
}

// Keeps the pose in `current_` as Euler angles, so that the next transition can start from what is
// shown. Angles are blended number by number, not along the shortest turn.
void BattlefieldCamera::ShowView(const View& from, const View& to, float amount) {
  current_ = {Lerp(from.position, to.position, amount), Lerp(from.rotation, to.rotation, amount)};
  cam_->Owner().SetLocalPosition(current_.position);
  cam_->Owner().SetLocalRotation(FromEuler(current_.rotation));
}

void BattlefieldCamera::Begin(Transition transition, const View& from, const View& to, float length) {
  transition_ = transition;
  start_ = from;
  end_ = to;
  transitionLength_ = length;
  transitionLifespan_ = 0;
}

void BattlefieldCamera::FrameArena(const Bounds& arena) {
  ResetZoom();
  startPosition = arena.center;
  const float fit = 2 * std::max(arena.extents.x / framedSize.x, arena.extents.z / framedSize.y);
  // Extents are half sizes, hence the 2 in `fit`. An arena 20 wide against a framed width of 10
  // gives a fit of 2 at full zoom-out. A narrower view must stand farther back: at 15 degrees
  // instead of 90 the scale is about 7.6 times larger. ResetZoom has to run before this, as it
  // sets the field of view used here.
  framingScale_ = fit * HalfViewAtUnitDistance(maxZoomOut) / HalfViewAtUnitDistance(cam_->fieldOfView);
  SetToStartPos();
}

void BattlefieldCamera::SetToStartPos() {
  // Whatever still runs from the last battle would carry the view away again.
  transition_ = Transition::None;
  autoTrackingEnabled_ = false;
  startPositionLerpBetween_ = 0;
  Owner().SetPosition(startPosition);
  ShowView(SideView(), TopView(), 0);
}

void BattlefieldCamera::ChangePreroundPosition(float deltaLerp) {
  if (lockPosition) return;
  // The stored amount stays linear and only the shown one is eased, so dragging back retraces the
  // same path.
  startPositionLerpBetween_ = Clamp01(startPositionLerpBetween_ + deltaLerp);
  ShowView(SideView(), TopView(), transitionCurve.Evaluate(startPositionLerpBetween_));
}

void BattlefieldCamera::LerpToPreroundPosition(bool toSortie) {
  Begin(Transition::Preround, toSortie ? SideView() : TopView(), toSortie ? TopView() : SideView(),
        automaticTransitionLength);
  if (toSortie) {
    // Continues from where a drag left the view: at 0.4 of a one-second transition, 0.6 seconds
    // remain.
    transitionLifespan_ = automaticTransitionLength * startPositionLerpBetween_;
  } else {
    startPositionLerpBetween_ = 0;
  }
}

void BattlefieldCamera::LerpToBattlefieldPosition() {
  // Starts from the pose on screen, whichever it is. A yaw of 350 becomes -10, so the way to 0 is
  // 10 degrees instead of 350.
  View from = current_;
  // A yaw past half a turn is the same view turned back, and the way to the battle view is shorter from there.
  if (from.rotation.y > 180) from.rotation.y -= 360;
  Begin(Transition::ToBattle, from, {startingBattlePosition, startingBattleRotation}, transitionToBattleLength);
  autoTrackingEnabled_ = true;
  // The last battle's target would pull the first frames aside.
  targetPosition_ = Owner().Position();
  targetFov_ = cam_->fieldOfView;
}

void BattlefieldCamera::SetEorPosition(bool isPlayer, float length) {
  // `end_` is the goal of the latest transition, so the camera's pose settles there while the rig
  // glides. The army's midpoint is taken once, here, and not followed afterwards.
  Begin(Transition::ToEor, current_, end_, length);
  eorStartPos_ = Owner().Position();
  eorEndPos_ = MasterManager::BattleManager().GetMidPointOfEnemyArmy(isPlayer) + Vec3(eorXOffset, 0, eorZOffset);
}

// Places the camera so that the point lies `distance` ahead along its present direction, without
// turning it. `point` is passed by value, which lets ReleaseFocus hand in `cachedFocusPosition_`
// although the first line overwrites it.
void BattlefieldCamera::FocusOnPoint(Vec3 point, float distance, float time, float shake) {
  cachedFocusPosition_ = cam_->Owner().Position();
  currentShake_ = shake;
  const Vec3 goal = Owner().ToLocal(point - cam_->Owner().Forward() * distance);
  Begin(Transition::ToFocus, current_, {goal, current_.rotation}, time);
}

void BattlefieldCamera::ResetZoom() {
  const bool early = MasterManager::LevelManager().CurrentCampaignLevelIndex() < earlyGameFovLockLevel;
  cam_->fieldOfView = early ? maxZoomIn : maxZoomOut;
  // Speed left over from an earlier zoom would otherwise carry into the next one.
  zoomVelocity_ = 0;
}

void BattlefieldCamera::Zoom(float zoomDelta) {
  if (MasterManager::LevelManager().CurrentCampaignLevelIndex() < earlyGameFovLockLevel) return;
  if (transition_ == Transition::ToBattle) return;
  // From the view as it is: tracking has moved it, perhaps beyond these limits, and the picture must not jump.
  const float shown = cam_->fieldOfView;
  const float next =
      SmoothDamp(shown, shown - zoomSensitivity * zoomDelta, zoomVelocity_, zoomSmoothTime, Time::Delta());
  // The limits stretch to include the present view. If tracking has narrowed it to 10 with
  // `maxZoomIn` at 15, it can widen smoothly from 10 but not narrow further.
  cam_->fieldOfView = std::clamp(next, std::min(maxZoomIn, shown), std::max(maxZoomOut, shown));
  FlyoutManager::instance->UpdateFlyoutPositions();
}

void BattlefieldCamera::Pan(Vec2 direction) {
  // This comes before the return below, so a drag during the move to battle also stops tracking.
  // LateUpdate counts the pause down only once no transition runs.
  autoTrackingEnabled_ = false;
  autoTrackingResumeTimer_ = secondsToResume;
  if (transition_ == Transition::ToBattle) return;

  const Vec2 step = cam_->ScreenToViewportPoint(direction) * panSpeed * Clamp01(Time::Delta());
  // A narrower view may pan farther.
  const float reach = maxZoomOut / cam_->fieldOfView;
  Vec3 position = Owner().Position();
  position.x = std::clamp(position.x + step.x, startPosition.x + reach * xMin, startPosition.x + reach * xMax);
  position.z = std::clamp(position.z + step.y, startPosition.z + reach * zMin, startPosition.z + reach * zMax);
  Owner().SetPosition(position);
  FlyoutManager::instance->UpdateFlyoutPositions();
}

// The transition goes first because it may switch tracking off for this very frame. During the
// move to battle both run together.
void BattlefieldCamera::LateUpdate() {
  if (transition_ != Transition::None) {
    UpdateTransition();
  } else if (!autoTrackingEnabled_ && MasterManager::BattleManager().BattleInProgress()) {
    autoTrackingResumeTimer_ -= Time::Delta();
    autoTrackingEnabled_ = autoTrackingResumeTimer_ < 0;
  }
  if (autoTrackingEnabled_) UpdateAutoCamera();
}

void BattlefieldCamera::UpdateTransition() {
  if (transition_ == Transition::ToEor || transition_ == Transition::ToFocus) autoTrackingEnabled_ = false;
  transitionLifespan_ += Time::Delta();
  // A length of zero is over at the first update, so the division below never sees it.
  const bool over = transitionLifespan_ >= transitionLength_;
  const float progress = over ? 1 : transitionLifespan_ / transitionLength_;
  const Curve& easing = transition_ == Transition::ToBattle ? transitionToBattleCurve : transitionCurve;
  // The last step is exactly 1, whatever value the curve ends on.
  const float amount = over ? 1 : Clamp01(easing.Evaluate(progress));

  ShowView(start_, end_, amount);
  if (transition_ == Transition::ToBattle) startPositionLerpBetween_ = amount;
  // The rig moves by plain progress, while the camera's pose follows the eased amount.
  if (transition_ == Transition::ToEor) Owner().SetPosition(Lerp(eorStartPos_, eorEndPos_, progress));
  if (transition_ == Transition::ToFocus && amount < 1) {
    const float x = Random().Value(), y = Random().Value();
    // The offset is added to the unshaken pose in `current_`, so it does not build up from frame
    // to frame. It grows with the amount and is gone on the last step.
    cam_->Owner().SetLocalPosition(current_.position + Vec3(x, y, 0) * amount * currentShake_);
  }
  if (over) transition_ = Transition::None;
}

void BattlefieldCamera::UpdateAutoCamera() {
  autoTrackingUpdateTimer_ -= Time::Delta();
  if (autoTrackingUpdateTimer_ < 0) {
    AimTracking();
    autoTrackingUpdateTimer_ = kTrackingInterval;
  }
  // Each frame covers a share of what remains: a speed of 6 and a frame of 0.02 seconds close 12
  // percent of the gap.
  cam_->fieldOfView = Lerp(cam_->fieldOfView, targetFov_, zoomSpeed * Time::Delta());
  Owner().SetPosition(Lerp(Owner().Position(), targetPosition_, moveLerpSpeed * Time::Delta()));
}

void BattlefieldCamera::AimTracking() {
  Vec2 angles;
  const Vec3 centre = MasterManager::BattleManager().GetCenterPointAndBoundsOfBothArmies(angles, *cam_);
  const Vec3 point = centre + Vec3(eorXOffset, 0, eorZOffset);
  const Vec2 screen(Screen::Size());
  // `angles` was filled by the call above. Its y is scaled by the screen's proportions before the
  // two are compared: with y twice x on the screen, angles of (5, 4) compare as 5 and 8, and a
  // padding of 12 gives 28.
  const float fov = padding + 2 * std::max(angles.y * screen.y / screen.x, angles.x);

  // With steps of 6 for narrowing and 4 for widening and a target of 20, a wish for 15 is ignored
  // but one for 25 is followed. Either test alone renews both targets.
  const float fovStep = fov < targetFov_ ? zoomInStepSize : zoomOutStepSize;
  if (glm::distance(point, targetPosition_) > moveStepSize || std::abs(fov - targetFov_) > fovStep) {
    targetPosition_ = point;
    targetFov_ = std::clamp(fov, minAutoFov, maxAutoFov);
  }
}

}  // namespace game
