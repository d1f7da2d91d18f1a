// The game's animated button.
#include "game/ui/widgets/super_button.h"

#include "engine/canvas/canvas.h"
#include "game/ui/panels/panel.h"
#include "game/ui/panels/panel_manager.h"

namespace game {
namespace {

// Keeps the lock on until the frame in which the animation ends.
constexpr float kLockMargin = 0.02f;

struct PressLock {
  double cooldownEndTime = 0;
};

void LockPressesFor(float seconds) { RunState<PressLock>().cooldownEndTime = Time::UnscaledNow() + seconds; }

// One screen is on its way out or in, and another waits for it.
bool ScreensAreSwitching() {
  constexpr auto kPanels = EnumValues<PanelID>();
  return std::ranges::any_of(kPanels, PanelManager::IsPanelPendingEnable) &&
         (std::ranges::any_of(kPanels, PanelManager::IsPanelDisabling) ||
          std::ranges::any_of(kPanels, PanelManager::IsPanelEnabling));
}

}  // namespace

bool SuperButton::PressesLocked() {
  return Time::UnscaledNow() < RunState<PressLock>().cooldownEndTime || ScreensAreSwitching();
}

void SuperButton::OnClick() {
  if (!Interactable() || !CanvasGroup::AllowsInteraction(Owner()) || PressesLocked() || IsInClosingEntity()) return;
  onAnimStart.Raise();
  if (lockOtherButtonsDuringAnim) LockPressesFor(animDuration + kLockMargin);
  if (!Owner().ActiveInHierarchy()) return;

  if (animationType == AnimationTypes::None) {
    OnAnimComplete();
    return;
  }
  animCoroutine_.Stop();
  EndAnimation();
  animCoroutine_ = StartRoutine(AnimatePress());
}

bool SuperButton::IsInClosingEntity() const {
  const auto entity = Owner().GetInParents<UIEntity>();
  // The bars stay on during a switch, and a tab pressed then would open under the screen that is coming.
  return entity && (!entity->IsActive() || (entity.As<Panel>() && ScreensAreSwitching()));
}

Routine SuperButton::AnimatePress() {
  // An action on `onAnimStart` may itself have closed the screen; that press still finishes.
  const bool closedByThisPress = IsInClosingEntity();
  if (animationType == AnimationTypes::Scale) {
    origScale_ = Animated().Owner().LocalScale();
  } else {
    origOffset_ = Animated().offset;
  }
  for (float progress = 0; progress < 1;) {
    progress += Time::UnscaledDelta() / animDuration;
    Pose(progress);
    co_await WaitOneFrame();
    // Checked every frame, since a popup can be open again, for another request, by the end of the animation.
    if (!closedByThisPress && IsInClosingEntity()) {
      EndAnimation();
      co_return;
    }
  }
  EndAnimation();
  OnAnimComplete();
}

void SuperButton::Pose(float progress) {
  if (origScale_) Animated().Owner().SetLocalScale(*origScale_ * animCurveScale.Evaluate(progress));
  if (origOffset_) {
    const Vec2 direction = animationType == AnimationTypes::MoveUpDown ? Vec2(0, 1) : Vec2(1, 0);
    Animated().offset = *origOffset_ + direction * moveDistance * animCurveMove.Evaluate(progress);
  }
  if (highlightCanvasGroup) highlightCanvasGroup->alpha = animCurveHighlight.Evaluate(progress);
}

void SuperButton::EndAnimation() {
  if (const auto scale = std::exchange(origScale_, {})) Animated().Owner().SetLocalScale(*scale);
  if (const auto offset = std::exchange(origOffset_, {})) Animated().offset = *offset;
  if (highlightCanvasGroup) highlightCanvasGroup->alpha = animCurveHighlight.Evaluate(animCurveHighlight.EndTime());
}

void SuperButton::OnAnimComplete() {
  LockPressesFor(lockCooldownAfterAnim);
  onAnimFinish.Raise();
}

void SuperButton::SetInteractable(bool interactable) {
  Button::SetInteractable(interactable);
  RefreshInteractable();
}

void SuperButton::RefreshInteractable() {
  if (disableType == DisableTypes::CanvasGroupAlpha && disableCanvasGroup) {
    disableCanvasGroup->alpha = Interactable() ? 1 : disableCanvasGroupAlpha;
  } else if (disableType == DisableTypes::HierarchySwap) {
    for (const auto& object : enableWhenInteractable) object->SetActive(Interactable());
    for (const auto& object : enableWhenNotInteractable) object->SetActive(!Interactable());
  }
}

void SuperButton::OnDisable() {
  Button::OnDisable();
  animCoroutine_.Stop();
  EndAnimation();
}

Event<>& ActionOf(Button& button) {
  auto* animated = dynamic_cast<SuperButton*>(&button);
  return animated ? animated->onAnimFinish : button.onClick;
}

}  // namespace game
