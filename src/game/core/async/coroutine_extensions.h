// Ready-made routines, and a host for those that must outlive a scene.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/prelude.h"

namespace game {

// Entries may be missing; those count as released.
using WaitConditions = std::vector<std::shared_ptr<const WaitCondition>>;

// Times are game time. Callbacks may be missing unless said otherwise.
class CoroutineExtensions {
 public:
  using Progress = std::function<void(float)>;
  using Condition = std::function<bool()>;

  static Routine DelayedCallbackRoutine(float time, Action callback);
  static Routine NextFrameRoutine(Action callback);
  // Reports the progress every frame, ending on exactly 1.
  static Routine TransitionCallbackRoutine(float time, Progress callback, Action onComplete = {});
  static Routine TransitionLoopCallbackRoutine(float time, Progress callback);
  static Routine ConditionCallbackRoutine(Condition conditionCallback, Action completeCallback);
  // Waits at least one frame.
  static Routine WaitAllRoutine(Action callback, WaitConditions yields);
  // The callback is required.
  static Routine WaitEndFrameRoutine(Action callback);

  // The same, started on a component.
  static RoutineHandle DelayedCallback(Component& host, float time, Action callback);
  static RoutineHandle NextFrame(Component& host, Action callback);
  static RoutineHandle TransitionCallback(Component& host, float time, Progress callback, Action onComplete = {});
  static RoutineHandle TransitionLoopCallback(Component& host, float time, Progress callback);
  // Throws std::invalid_argument without a condition.
  static RoutineHandle ConditionCallback(Component& host, Condition conditionCallback, Action completeCallback);
  static RoutineHandle WaitAll(Component& host, Action callback, WaitConditions yields);

  static RoutineHandle StartGlobalCoroutine(Routine routine);
  static void StopGlobalCoroutine(RoutineHandle handle);
  static void StopAllGlobalCoroutines();

 private:
  class GlobalCoroutinesBehaviour : public Component {};
  static inline Ref<GlobalCoroutinesBehaviour> globalCoroutineBehaviour_;
};

}  // namespace game
