// Resumes routines when their waits are over.
#include "engine/scene/routine_scheduler.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/frame_time.h"

namespace engine {

// Runs each routine as a chain of nested coroutine frames that share one RoutineRun. Start runs
// the first stretch; a wait records here which frame is innermost and when it is due, and Resume
// later continues from that frame. Ended runs stay in the list until DropEnded takes them out.
void Routine::Suspend::await_suspend(Frame frame) const {
  RoutineRun& run = *frame.promise().run;
  run.innermost = frame;
  run.wait = wait;
  run.wakeTime = wait.seconds + (wait.kind == Wait::Kind::RealTime ? Time::UnscaledNow() : Time::Now());
  run.waitingSinceFrame = Time::Frame();
}

// Returning the child's handle runs it at once in the parent's place. The run pointer goes along,
// so that a wait inside the child is recorded on the same run.
Routine::Frame Routine::Nest::await_suspend(Frame parent) const {
  child.promise().run = parent.promise().run;
  child.promise().parent = parent;
  return child;
}

void Routine::Nest::await_resume() const {
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

std::coroutine_handle<> Routine::Finish::await_suspend(Frame frame) const noexcept {
  // The parent goes on directly, and its await_resume rethrows whatever the child left in error.
  if (frame.promise().parent) return frame.promise().parent;
  frame.promise().run->ended = true;
  return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && run->IsRunning();
}

void RoutineHandle::Stop() {
  if (const auto run = run_.lock()) run->ended = true;
}

// StopAllRoutines only raises the generation: a run begun at 3 stops once it is 4, while one begun
// after that stores 4 and runs.
bool RoutineRun::IsRunning() const { return !ended && owner && owner->RoutineGeneration() == generation; }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.frame_) return {};
  const auto run = runs_.emplace_back(std::make_shared<RoutineRun>());
  run->innermost = routine.frame_;
  run->innermost.promise().run = run.get();
  run->routine = std::move(routine);
  run->owner = owner;
  run->generation = owner.RoutineGeneration();
  Step(*run);
  return RoutineHandle(run);
}

void RoutineScheduler::Resume(Moment moment) {
  // By index and up to the old end, because a step may start further routines.
  for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
    // The run lives behind a pointer, so this reference stays good when a step makes runs_ grow.
    RoutineRun& run = *runs_[i];
    if (!run.IsRunning()) continue;
    bool due = false;
    if (!Guard([&] { due = IsDue(run, moment); })) run.ended = true;
    if (due) Step(run);
  }
}

void RoutineScheduler::DropEnded() {
  // Destroying a frame runs destructors, which must find the list whole.
  std::vector<std::shared_ptr<RoutineRun>> ended;
  for (auto& run : runs_) {
    if (!run->IsRunning()) ended.push_back(std::move(run));
  }
  // The moved-out entries are null and go here; the frames die with the local list, after this.
  std::erase(runs_, nullptr);
}

bool RoutineScheduler::IsDue(const RoutineRun& run, Moment moment) {
  if (run.wait.kind == Wait::Kind::EndOfFrame) return moment == Moment::EndOfFrame;
  // A one-frame wait begun in frame 10 is first due in frame 11, even if it began before this
  // frame's pass.
  if (moment != Moment::AfterUpdate || run.waitingSinceFrame == Time::Frame()) return false;

  constexpr double kRounding = 1e-6;  // Sixty frames of a sixtieth must make a second.
  if (run.wait.kind == Wait::Kind::GameTime) return Time::Now() + kRounding >= run.wakeTime;
  if (run.wait.kind == Wait::Kind::RealTime) return Time::UnscaledNow() + kRounding >= run.wakeTime;
  return !run.wait.condition || !run.wait.condition->KeepWaiting();
}

void RoutineScheduler::Step(RoutineRun& run) {
  run.innermost.resume();
  // Only the outermost error counts here, since a nested one first passes to its parent, which may
  // catch it.
  if (const auto error = run.routine.frame_.promise().error) {
    run.owner->Guarded([&] { std::rethrow_exception(error); });
  }
}

}  // namespace engine
