// Routines: coroutines that run a step at a time and belong to a component.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct RoutineRun;

// Something a routine can wait on. It is asked at once and then once a frame, and must outlive the wait.
class WaitCondition {
 public:
  virtual ~WaitCondition() = default;
  virtual bool KeepWaiting() const = 0;
};

// What a routine waits for next; made by the functions below.
struct Wait {
  enum class Kind { Frame, GameTime, RealTime, EndOfFrame, Condition };
  Kind kind = Kind::Frame;
  double seconds = 0;
  const WaitCondition* condition = nullptr;
};

constexpr Wait WaitOneFrame() { return {}; }
constexpr Wait WaitSeconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
constexpr Wait WaitRealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
constexpr Wait WaitEndOfFrame() { return {Wait::Kind::EndOfFrame}; }

// A routine that has not started. It can `co_await` a Wait, a WaitCondition or another Routine, which runs nested.
// Write one as a member or free function that takes its arguments by value: a capturing lambda would dangle.
// GCC 12 miscompiles lambdas and braced aggregates written inside a `co_await` expression, so name them first.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct Suspend {
    Wait wait;
    bool await_ready() const { return wait.condition && !wait.condition->KeepWaiting(); }
    void await_suspend(Frame frame) const;
    void await_resume() const {}
  };
  struct Nest {
    Frame child;
    bool await_ready() const { return !child; }
    Frame await_suspend(Frame parent) const;
    void await_resume() const;
  };
  struct Finish {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineRun* run = nullptr;
    Frame parent;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    Finish final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    Suspend await_transform(Wait wait) const { return {wait}; }
    Suspend await_transform(const WaitCondition& condition) const { return {{Wait::Kind::Condition, 0, &condition}}; }
    Nest await_transform(const Routine& nested) const { return {nested.frame_}; }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class RoutineScheduler;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// A started routine. Dropping the handle leaves it running; waiting on the handle waits for its end.
class RoutineHandle : public WaitCondition {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  // Harmless when it has ended. A routine that stops itself runs on to its next wait.
  void Stop();
  bool KeepWaiting() const override { return IsRunning(); }

 private:
  std::weak_ptr<RoutineRun> run_;
};

}  // namespace engine
