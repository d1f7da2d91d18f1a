// One screen, with its animated on and off transitions.
#include "game/ui/panels/panel.h"

#include "engine/animation/animator.h"
#include "game/ui/panels/panel_manager.h"

namespace game {

// Runs a panel's on and off transitions and reports their end. A transition sets its state, plays
// the animation and ends inside the call when instant, or else when the animator leaves the
// matching state. The completion methods ignore an end that does not fit the current state, so an
// on that is cut short by an off does not report itself as complete.
void Panel::TransitionPanelOn(bool instant, CompleteCallback completeCallback) {
  if (currentTransitionState_ == TransitionState::Enable) return;
  // An on that this off cut short has not raised its callback; dropping it here keeps it from
  // being raised along with the new one.
  if (currentTransitionState_ == TransitionState::Disable) transitionOnCompleteCallback_.Clear();
  transitionOnCompleteCallback_.Subscribe(std::move(completeCallback));
  currentTransitionState_ = TransitionState::Enable;
  Show();
  PlayTransition(instant ? ui_state::kOnIdle : ui_state::kOn, instant);
  if (instant) TransitionOnComplete();
}

void Panel::TransitionPanelOff(bool instant, CompleteCallback completeCallback) {
  if (currentTransitionState_ == TransitionState::Disable) return;
  if (currentTransitionState_ == TransitionState::Enable) transitionOffCompleteCallback_.Clear();
  transitionOffCompleteCallback_.Subscribe(std::move(completeCallback));
  currentTransitionState_ = TransitionState::Disable;
  BeginHiding();
  PlayTransition(instant ? ui_state::kOffIdle : ui_state::kOff, instant);
  if (instant) TransitionOffComplete();
}

void Panel::PlayTransition(std::string_view state, bool instant) {
  if (usesAnimationTriggers && !instant) {
    EntityAnimator().SetTrigger(state);
  } else {
    EntityAnimator().Play(state);
  }
}

void Panel::OnTransitionStateExit(std::string_view state) {
  if (state == ui_state::kOff) TransitionOffComplete();
  if (state == ui_state::kOn) TransitionOnComplete();
}

void Panel::TransitionOnComplete() {
  if (currentTransitionState_ != TransitionState::Enable) return;
  // Settled before the callbacks, which may start the next transition.
  currentTransitionState_ = TransitionState::Idle;
  // Emptied before the raise, so a callback that starts another transition subscribes to a fresh
  // event.
  Guarded([this] { std::exchange(transitionOnCompleteCallback_, {}).Raise(panelID, true); });
  PanelManager::TransitionOnCompleted(panelID);
}

void Panel::TransitionOffComplete() {
  if (currentTransitionState_ != TransitionState::Disable) return;
  currentTransitionState_ = TransitionState::Idle;
  // Comes before the callbacks, as one of them may turn this panel on again and hiding it
  // afterwards would undo that.
  ToggleEntityElements(false);
  std::exchange(transitionOffCompleteCallback_, {}).Raise(panelID, false);
}

}  // namespace game
