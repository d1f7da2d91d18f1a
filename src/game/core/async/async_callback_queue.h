// Runs asynchronous producers one after another, a frame apart, and folds their values into one.
#pragma once

#include <deque>
#include <optional>

#include "game/core/async/async_result.h"
#include "game/core/async/coroutine_extensions.h"

namespace game {

// The accumulated value and the evaluator carry over when the queue runs dry.
template <class T>
class AsyncCallbackQueue : public Tracked {
 public:
  using Producer = std::function<AsyncResult<T>()>;
  using Evaluator = std::function<T(const T& accumulated, const T& next)>;

  // An idle queue starts it inside the call.
  void Enqueue(Producer callback) {
    callbacks_.push_back(std::move(callback));
    if (callbacks_.size() == 1 && !queueEvaluating_) EvaluateQueue();
  }

  // The combined result, in place of any earlier one. An idle queue drops the evaluator and answers on the next frame.
  AsyncResult<T> OnComplete(Evaluator resultEvaluator) {
    resultCallback_.emplace();
    if (queueEvaluating_) {
      resultEvaluator_ = std::move(resultEvaluator);
    } else {
      NextFrame(&AsyncCallbackQueue::CompleteResult);
    }
    return *resultCallback_;
  }

  // A producer that has started is not stopped.
  void Clear() {
    callbacks_.clear();
    if (resultCallback_) resultCallback_->Cancel();
  }

 private:
  void EvaluateQueue() {
    queueEvaluating_ = true;
    RunCallback();
  }
  void RunCallback() {
    const Producer producer = std::move(callbacks_.front());
    callbacks_.pop_front();
    producer().OnComplete(Bind(*this, &AsyncCallbackQueue::Fold));
  }
  void Fold(const T& value) {
    const bool first = std::exchange(firstItem_, false);
    lastResult_ = first || !resultEvaluator_ ? value : resultEvaluator_(lastResult_, value);
    NextFrame(&AsyncCallbackQueue::Continue);
  }
  void Continue() {
    if (!callbacks_.empty()) return EvaluateQueue();
    queueEvaluating_ = false;
    CompleteResult();
  }
  void CompleteResult() {
    if (resultCallback_) resultCallback_->Complete(lastResult_);
  }
  void NextFrame(void (AsyncCallbackQueue::*step)()) {
    CoroutineExtensions::StartGlobalCoroutine(CoroutineExtensions::NextFrameRoutine(Bind(*this, step)));
  }

  std::deque<Producer> callbacks_;
  std::optional<AsyncResult<T>> resultCallback_;
  Evaluator resultEvaluator_;
  T lastResult_{};
  bool queueEvaluating_ = false, firstItem_ = true;
};

}  // namespace game
