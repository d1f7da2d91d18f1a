// Things for a routine to wait on.
#pragma once

#include "game/core/async/coroutine_extensions.h"

namespace game {

inline constexpr Wait oneSecond = WaitSeconds(1), fiveSeconds = WaitSeconds(5);

// Released, for good, by a call.
class CustomYieldable : public WaitCondition {
 public:
  void Complete() { complete_ = true; }
  bool KeepWaiting() const override { return !complete_; }

 private:
  bool complete_ = false;
};

// Released while all of its conditions are.
class CompositeYieldInstruction : public WaitCondition {
 public:
  explicit CompositeYieldInstruction(WaitConditions yield) : yield_(std::move(yield)) {}

  bool KeepWaiting() const override {
    return std::ranges::any_of(yield_, [](const auto& condition) { return condition && condition->KeepWaiting(); });
  }

 private:
  WaitConditions yield_;
};

}  // namespace game
