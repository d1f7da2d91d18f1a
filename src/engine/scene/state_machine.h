// A state machine whose states are three callbacks.
#pragma once

#include <functional>

#include "engine/scene/frame_time.h"

namespace engine {

class StateMachine {
 public:
  using Callback = std::function<void(StateMachine&)>;
  // Told apart by address, so a state must outlive the machine's use of it. Any callback may be missing.
  struct State {
    Callback Enter{}, Update{}, Exit{};
  };

  // Null, here and below, is no state.
  explicit StateMachine(const State* initialState) { ChangeState(initialState, true); }

  const State* CurrentState() const { return currentState_; }
  const State* PreviousState() const { return previousState_; }
  float TimeSpentInCurrentState() const { return timeSpentInCurrentState_; }

  // Takes effect at once, also inside a callback.
  void ChangeState(const State* state, bool canTransitionToSelf = false) {
    if (!CanTransitionToState(state, canTransitionToSelf)) return;
    previousState_ = currentState_;
    Run(&State::Exit);
    currentState_ = state;
    timeSpentInCurrentState_ = 0;
    Run(&State::Enter);
  }

  // The owner calls this once a frame.
  void Update() {
    timeSpentInCurrentState_ += Time::Delta();
    Run(&State::Update);
  }

 protected:
  bool CanTransitionToState(const State* state, bool canTransitionToSelf) const {
    return state != currentState_ || canTransitionToSelf;
  }

 private:
  void Run(Callback State::*callback) {
    if (currentState_ && currentState_->*callback) (currentState_->*callback)(*this);
  }

  const State *currentState_ = nullptr, *previousState_ = nullptr;
  float timeSpentInCurrentState_ = 0;
};

}  // namespace engine
