// The outcome of work that ends later.
#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "game/prelude.h"

namespace game {

// A handle: copies share one result, so the producer keeps one and returns another. A routine can wait on it.
template <class ResultType>
class AsyncResult : public WaitCondition {
 public:
  using Callback = std::function<void(const ResultType&)>;
  using ErrorCallback = std::function<void(std::exception_ptr)>;

  static AsyncResult AlreadyCompleted(ResultType result) {
    AsyncResult completed;
    completed.Complete(std::move(result));
    return completed;
  }

  const ResultType& Result() const { return state_->result; }
  std::exception_ptr Exception() const { return state_->exception; }
  // Still false while the subscribers run.
  bool IsCompleted() const { return state_->isCompleted; }
  bool Cancelled() const { return state_->cancelled; }
  bool KeepWaiting() const override { return !IsCompleted(); }

  // Raised by every Complete.
  Event<const ResultType&>& Completed() const { return state_->completed; }
  // Calls back once: now if it has completed, else when it does. Use Bind for a callback whose object may die first.
  const AsyncResult& OnComplete(Callback callback) const {
    if (!callback) return *this;
    if (IsCompleted()) {
      callback(Result());
    } else {
      state_->completed.Subscribe(Once(std::move(callback)));
    }
    return *this;
  }
  const AsyncResult& OnError(ErrorCallback callback) const {
    if (!callback) return *this;
    if (IsCompleted() && Exception()) {
      callback(Exception());
    } else {
      state_->error.Subscribe(Once(std::move(callback)));
    }
    return *this;
  }
  // A new result that takes the value of the next Complete only. Error and Cancel never finish it.
  AsyncResult Task() const {
    AsyncResult task;
    state_->completed.Subscribe(Once(Callback([task](const ResultType& result) { task.Complete(result); })));
    return task;
  }

  void Complete(ResultType result) const {
    // A subscriber may drop the last handle.
    const auto state = state_;
    state->result = std::move(result);
    state->completed.Raise(state->result);
    state->isCompleted = true;
  }
  void Error(std::exception_ptr exception) const {
    const auto state = state_;
    state->exception = exception;
    state->error.Raise(exception);
    state->isCompleted = true;
  }
  // Drops the completion subscribers. A waiting routine goes on waiting.
  void Cancel() const {
    state_->cancelled = true;
    state_->completed.Clear();
  }

 private:
  struct State {
    ResultType result{};
    std::exception_ptr exception;
    Event<const ResultType&> completed;
    Event<std::exception_ptr> error;
    bool isCompleted = false, cancelled = false;
  };

  template <class Argument>
  static std::function<void(Argument)> Once(std::function<void(Argument)> callback) {
    return [callback = std::move(callback)](Argument argument) mutable {
      if (const auto pending = std::exchange(callback, nullptr)) pending(argument);
    };
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace game
