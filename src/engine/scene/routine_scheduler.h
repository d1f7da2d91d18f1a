// Resumes routines when their waits are over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;

struct RoutineRun {
  Routine routine;
  Routine::Frame innermost;
  Ref<Component> owner;
  // The owner's routine generation at the start; the routine is stopped once that has moved on.
  unsigned generation = 0;
  Wait wait;
  double wakeTime = 0;
  std::uint64_t waitingSinceFrame = 0;
  bool ended = false;

  bool IsRunning() const;
};

class RoutineScheduler {
 public:
  enum class Moment { AfterUpdate, EndOfFrame };

  // Runs the first step before it returns.
  RoutineHandle Start(Component& owner, Routine routine);
  void Resume(Moment moment);
  void DropEnded();

 private:
  static bool IsDue(const RoutineRun& run, Moment moment);
  static void Step(RoutineRun& run);

  std::vector<std::shared_ptr<RoutineRun>> runs_;
};

}  // namespace engine
