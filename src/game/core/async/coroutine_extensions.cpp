// Ready-made routines, and a host for those that must outlive a scene.
#include "game/core/async/coroutine_extensions.h"

#include "game/core/async/wait_conditions.h"

namespace game {

// The functions that return a Routine hold the waiting logic, and those that take a host start
// them on that component. StartGlobalCoroutine uses one shared host instead, created when first
// needed. A completion callback is the last step of its routine, so stopping the routine earlier
// drops it.
Routine CoroutineExtensions::DelayedCallbackRoutine(float time, Action callback) {
  co_await WaitSeconds(time);
  if (callback) callback();
}

Routine CoroutineExtensions::NextFrameRoutine(Action callback) {
  co_await WaitOneFrame();
  if (callback) callback();
}

Routine CoroutineExtensions::TransitionCallbackRoutine(float time, Progress callback, Action onComplete) {
  // Counts the current frame at once, so the first report is above 0 when time has passed: a time
  // of 1 with frames of 0.25 reports 0.25, 0.5, 0.75 and then 1. A time of 0 skips the loop, which
  // also avoids dividing by it.
  for (float elapsed = Time::Delta(); elapsed < time; elapsed += Time::Delta()) {
    if (callback) callback(Clamp01(elapsed / time));
    co_await WaitOneFrame();
  }
  if (callback) callback(1);
  if (onComplete) onComplete();
}

Routine CoroutineExtensions::TransitionLoopCallbackRoutine(float time, Progress callback) {
  while (true) {
    // Noted before the cycle starts, to tell afterwards whether the cycle let a frame pass.
    const auto began = Time::Frame();
    // Passes a copy of the callback, because the next cycle needs it again.
    const Routine cycle = TransitionCallbackRoutine(time, callback);
    co_await cycle;
    // A cycle that is shorter than the frame would otherwise loop within it for ever.
    if (Time::Frame() == began) co_await WaitOneFrame();
  }
}

// Tests the condition before the first wait, so one that already holds completes without losing a
// frame.
Routine CoroutineExtensions::ConditionCallbackRoutine(Condition conditionCallback, Action completeCallback) {
  while (!conditionCallback()) co_await WaitOneFrame();
  if (completeCallback) completeCallback();
}

Routine CoroutineExtensions::WaitAllRoutine(Action callback, WaitConditions yields) {
  // A local of the routine, so it stays alive for as long as the routine waits on it.
  const CompositeYieldInstruction all(std::move(yields));
  co_await WaitOneFrame();
  co_await all;
  if (callback) callback();
}

Routine CoroutineExtensions::WaitEndFrameRoutine(Action callback) {
  co_await WaitEndOfFrame();
  callback();
}

RoutineHandle CoroutineExtensions::DelayedCallback(Component& host, float time, Action callback) {
  return host.StartRoutine(DelayedCallbackRoutine(time, std::move(callback)));
}

RoutineHandle CoroutineExtensions::NextFrame(Component& host, Action callback) {
  return host.StartRoutine(NextFrameRoutine(std::move(callback)));
}

RoutineHandle CoroutineExtensions::TransitionCallback(Component& host, float time, Progress callback,
                                                      Action onComplete) {
  return host.StartRoutine(TransitionCallbackRoutine(time, std::move(callback), std::move(onComplete)));
}

RoutineHandle CoroutineExtensions::TransitionLoopCallback(Component& host, float time, Progress callback) {
  return host.StartRoutine(TransitionLoopCallbackRoutine(time, std::move(callback)));
}

RoutineHandle CoroutineExtensions::ConditionCallback(Component& host, Condition conditionCallback,
                                                     Action completeCallback) {
  // Checked here and not inside the routine, so that the caller gets the exception directly.
  if (!conditionCallback) throw std::invalid_argument("Condition callback cannot be null");
  return host.StartRoutine(ConditionCallbackRoutine(std::move(conditionCallback), std::move(completeCallback)));
}

RoutineHandle CoroutineExtensions::WaitAll(Component& host, Action callback, WaitConditions yields) {
  return host.StartRoutine(WaitAllRoutine(std::move(callback), std::move(yields)));
}

RoutineHandle CoroutineExtensions::StartGlobalCoroutine(Routine routine) {
  if (!globalCoroutineBehaviour_) {
    SceneObject& host = CreateObject("[Global Coroutines]");
    // Without this a scene change would take the host away, and the routines running on it.
    host.KeepAcrossLoads();
    globalCoroutineBehaviour_ = host.Add<GlobalCoroutinesBehaviour>();
  }
  return globalCoroutineBehaviour_->StartRoutine(std::move(routine));
}

void CoroutineExtensions::StopGlobalCoroutine(RoutineHandle handle) {
  if (globalCoroutineBehaviour_) handle.Stop();
}

void CoroutineExtensions::StopAllGlobalCoroutines() {
  if (globalCoroutineBehaviour_) globalCoroutineBehaviour_->StopAllRoutines();
}

}  // namespace game
