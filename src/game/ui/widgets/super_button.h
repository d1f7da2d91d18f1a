// The game's animated button. One press locks all of them for a moment.
#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/button.h"
#include "game/prelude.h"

namespace game {

class UIEntity;

// It never raises `onClick`: bind the action to `onAnimFinish`, and the sound to `onAnimStart`. The animation and the
// lock run on real time, so that buttons work while the game is paused. In a panel or popup that is closing it ignores
// taps, and drops a press whose animation is still running.
class SuperButton : public Button {
 public:
  enum class AnimationTypes { None, Scale, MoveUpDown, MoveLeftRight };
  enum class DisableTypes { None, CanvasGroupAlpha, HierarchySwap };

  // None animates the button's own rectangle.
  Ref<RectTransform> transformToAnimate;
  AnimationTypes animationType = AnimationTypes::Scale;
  Curve animCurveScale{{0, 1}, {0.1f, 1.2f}, {1, 1}};
  Curve animCurveMove{{0, 0}, {0.1f, 1}, {1, 0}};
  float animDuration = 0.2f;
  float moveDistance = 10;
  // Optional; its alpha follows the curve.
  Ref<CanvasGroup> highlightCanvasGroup;
  Curve animCurveHighlight{{0, 1}, {0.5f, 0}, {1, 0}};

  DisableTypes disableType = DisableTypes::CanvasGroupAlpha;
  // Optional.
  Ref<CanvasGroup> disableCanvasGroup;
  float disableCanvasGroupAlpha = 0.5f;
  std::vector<Ref<SceneObject>> enableWhenInteractable, enableWhenNotInteractable;

  Event<> onAnimStart, onAnimFinish;
  bool lockOtherButtonsDuringAnim = true;
  float lockCooldownAfterAnim = 0.3f;

  // Whether a press would now be ignored because of an earlier one.
  static bool PressesLocked();

  void OnClick();
  void Click() override { OnClick(); }
  void SetInteractable(bool interactable) override;

  void OnEnable() override { RefreshInteractable(); }
  void OnDisable() override;

 private:
  bool IsInClosingEntity() const;
  Routine AnimatePress();
  void Pose(float progress);
  void EndAnimation();
  void OnAnimComplete();
  void RefreshInteractable();
  RectTransform& Animated() const { return transformToAnimate ? *transformToAnimate : GetRect(); }

  RoutineHandle animCoroutine_;
  // Held while an animation runs.
  std::optional<Vec3> origScale_;
  std::optional<Vec2> origOffset_;
};

// Where a button's action belongs: `onAnimFinish` for a SuperButton, `onClick` for a plain one.
Event<>& ActionOf(Button& button);

}  // namespace game
