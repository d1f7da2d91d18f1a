// The interface's animations.
#include "game/ui/kit/motion.h"

#include <numbers>

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"

namespace game::kit {
namespace {

constexpr float kOnSeconds = 0.25f, kOffSeconds = 0.15f, kSwitchSeconds = 0.15f;
constexpr float kSlideDistance = 320;

float Wave(float laps) { return std::sin(laps * 2 * std::numbers::pi_v<float>); }

// Ignores the progress it is given, so the object is held in one pose for as long as the state
// lasts.
AnimationClip Still(const Drive& drive, float pose) {
  return {.drive = [=](SceneObject& object, float) { drive(object, pose); }};
}

// Hands the drive 1 at the start and 0 at the end, so a single drive serves both ways.
AnimationClip Reversed(const Drive& drive, float seconds) {
  return {.length = seconds, .drive = [=](SceneObject& object, float progress) { drive(object, 1 - progress); }};
}

void Turn(SceneObject& object, float degrees) { object.SetLocalRotation(AngleAxis(degrees, kForward)); }

// The direction a widget comes from, as a unit step with y upwards. Whatever is not named here
// counts as from the right; Pop never gets this far, as Pose handles it first.
Vec2 Side(Entrance entrance) {
  if (entrance == Entrance::FromTop) return {0, 1};
  if (entrance == Entrance::FromBottom) return {0, -1};
  return {entrance == Entrance::FromLeft ? -1 : 1, 0};
}

}  // namespace

Animator& AddAnimator(SceneObject& object, std::vector<AnimatorState> states,
                      std::vector<AnimatorTransition> transitions) {
  AnimatorController controller;
  controller.layers.push_back({std::move(states), std::move(transitions)});
  auto& animator = object.Add<Animator>(std::move(controller));
  // Unscaled time keeps the interface moving while the game's own clock is slowed or stopped.
  animator.unscaledTime = true;
  return animator;
}

// Setting names no state to follow it, so it rests at its end pose while the parameter is set.
// Clearing does name one, and hands over to Clear once it has run back to 0.
Animator& AddSwitchAnimator(SceneObject& object, const std::string& parameter, const Drive& drive) {
  return AddAnimator(
      object,
      {{"Clear", Still(drive, 0)},
       {"Setting", {.length = kSwitchSeconds, .drive = drive}},
       {"Clearing", Reversed(drive, kSwitchSeconds), "Clear"}},
      {{.to = "Setting", .when = parameter}, {.from = "Setting", .to = "Clearing", .unless = parameter}});
}

Animator& AddOnOffAnimator(SceneObject& object, const Drive& drive) {
  return AddAnimator(object,
                     {{"OffIdle", Still(drive, 0)},
                      {"On", {.length = kOnSeconds, .drive = drive}, "OnIdle"},
                      {"OnIdle", Still(drive, 1)},
                      {"Off", Reversed(drive, kOffSeconds), "OffIdle"}},
                     {{.to = "On", .trigger = "On"}, {.to = "Off", .trigger = "Off"}});
}

void Fade(SceneObject& object, float alpha) { Ensure<CanvasGroup>(object).alpha = Clamp01(alpha); }

void PopIn(SceneObject& object, float progress) { object.SetLocalScale(ease::OutBack(progress)); }

// The eased progress covers half a lap of the sine, so the scale rises from 1 to 1.25 and is back
// at 1 at the end.
void Punch(SceneObject& object, float progress) { object.SetLocalScale(1 + 0.25f * Wave(ease::Out(progress) / 2)); }

// An image is either grey or not, so the change comes at once, half way through. Inactive ones are
// included so that they look right if they are shown later.
void GreyOut(SceneObject& object, float amount) {
  for (const auto& image : object.GetAllInChildren<Image>(Search::IncludeInactive)) image->greyed = amount > 0.5f;
}

AnimationClip IdleClip(Idle motion) {
  const auto loop = [](float seconds, Drive drive) {
    return AnimationClip{.length = seconds, .loop = true, .drive = std::move(drive)};
  };
  switch (motion) {
    case Idle::Bob:
      // This sets the offset outright, as a sliding entrance does, so the two must not share an
      // object. Put one of them on a wrapper.
      return loop(1.6f, [](SceneObject& object, float t) { RectTransform::Of(object).offset.y = 12 * Wave(t); });
    case Idle::Pulse:
      return loop(1.2f, [](SceneObject& object, float t) { object.SetLocalScale(1 + 0.035f * Wave(t)); });
    case Idle::Wiggle:
      // The last factor reaches zero at a third of the loop: the object shakes for two thirds of a
      // second, then rests for the remainder of the two seconds.
      return loop(2, [](SceneObject& object, float t) { Turn(object, 9 * Wave(t * 8) * std::max(0.f, 1 - t * 3)); });
    case Idle::Spin:
    case Idle::SlowSpin:
      break;
  }
  return loop(motion == Idle::Spin ? 1.2f : 16, [](SceneObject& object, float t) { Turn(object, -360 * t); });
}

void Entrances::Pose(float shown) {
  // Only a step from exactly 0 to above it counts as opening. Going from 0.1 to 0.5 raises
  // nothing. Listeners run before the widgets are posed.
  if (std::exchange(shown_, shown) == 0 && shown > 0) onOpening.Raise();
  const float arrived = ease::OutBack(shown);
  for (const auto& [object, entrance] : members_) {
    if (!object) continue;
    if (entrance == Entrance::Pop) {
      object->SetLocalScale(0.6f + 0.4f * arrived);
    } else {
      // At 0 the widget is 320 units out, and at 1 it is in place. While the easing overshoots,
      // say at 1.1, it lies 32 units beyond.
      RectTransform::Of(*object).offset = Side(entrance) * (kSlideDistance * (1 - arrived));
    }
  }
}

}  // namespace game::kit
