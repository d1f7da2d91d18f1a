// A result that delivers any number of values.
#pragma once

#include "game/prelude.h"

namespace game {

// It stores nothing: a value pushed with nobody listening is lost.
template <class ResultType>
class AsyncStream {
 public:
  Event<const ResultType&> OnResult;
  Event<int> OnResultsCount;
  Event<> Completed;

  bool IsCompleted() const { return isCompleted_; }
  bool Cancelled() const { return cancelled_; }
  // As announced, not as counted.
  int ResultsCount() const { return resultsCount_; }

  void Push(const ResultType& result) const { OnResult.Raise(result); }
  void SetResultsCount(int resultsCount) {
    resultsCount_ = resultsCount;
    OnResultsCount.Raise(resultsCount);
  }
  void Complete() {
    Completed.Raise();
    isCompleted_ = true;
  }
  void Cancel() {
    cancelled_ = true;
    Completed.Clear();
    OnResult.Clear();
  }

 private:
  int resultsCount_ = 0;
  bool isCompleted_ = false, cancelled_ = false;
};

}  // namespace game
