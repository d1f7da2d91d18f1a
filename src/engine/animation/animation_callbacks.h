// Tells when the animator on its object has settled in a given state.
#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace engine {

class AnimationCallbacks : public Component {
 public:
  // On the base layer.
  std::string testState;
  // Raised at most once each time the component is enabled.
  Event<> AnimatorEnteredTestState;

  void ClearCallbacks() { AnimatorEnteredTestState.Clear(); }

  void Start() override { animator_ = Owner().Get<Animator>(); }
  void OnEnable() override { callbackFired_ = false; }
  void Update() override {
    if (callbackFired_ || animator_->InTransition() || animator_->CurrentState() != testState) return;
    callbackFired_ = true;
    AnimatorEnteredTestState.Raise();
  }

 private:
  Ref<Animator> animator_;
  bool callbackFired_ = false;
};

}  // namespace engine
