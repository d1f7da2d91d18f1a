// A thread for a service's slow work, whose answers come back on the main thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/system.h"

namespace platform {

// Jobs run in order, and their answers at the start of a later frame. On a virtual clock that is always the next frame,
// which waits for them, so a run does not depend on the machine's speed.
// Declare it after whatever its jobs use: it finishes the running job, and drops the rest, when it is destroyed.
class Worker : private engine::System {
 public:
  // Runs on the worker, so it must not log or touch a Ref.
  using Job = std::function<void()>;

  Worker() : System(Order::Services) {}
  ~Worker() override;

  // `answer` stays on the main thread throughout. A job that throws is reported as a fault, and is not answered.
  void Run(Job job, engine::Action answer = {});

  // The same for a job with a result.
  template <class T>
  void Ask(std::function<T()> job, std::function<void(T)> answer) {
    auto result = std::make_shared<T>();
    Run([result, job = std::move(job)] { *result = job(); },
        [result, answer = std::move(answer)] {
          if (answer) answer(std::move(*result));
        });
  }

 private:
  void BeginFrame() override;
  void Work(const std::stop_token& stop);

  std::deque<engine::Action> answers_;

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Job> jobs_;
  // One for each finished job that is not answered yet.
  std::vector<std::exception_ptr> finished_;
  // Started by the first job.
  std::jthread thread_;
};

}  // namespace platform
