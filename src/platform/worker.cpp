// A thread for a service's slow work, whose answers come back on the main thread.
#include "platform/worker.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace platform {

// Pairs a queue of jobs for one background thread with a queue of answers for the main thread. Run
// adds to both, Work records each job's outcome in finished_, and BeginFrame matches outcomes to
// answers by position, so both must keep the same order. The mutex does not cover answers_, so Run
// belongs on the thread that runs BeginFrame.
Worker::~Worker() {
  const std::scoped_lock lock(mutex_);
  jobs_.clear();
}

void Worker::Run(Job job, engine::Action answer) {
  answers_.push_back(std::move(answer));
  {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  changed_.notify_all();
}

void Worker::BeginFrame() {
  if (answers_.empty()) return;
  std::vector<std::exception_ptr> finished;
  {
    std::unique_lock lock(mutex_);
    if (engine::Clock::IsVirtual()) changed_.wait(lock, [&] { return finished_.size() == answers_.size(); });
    finished.swap(finished_);
  }
  for (const auto& error : finished) {
    const engine::Action answer = std::move(answers_.front());
    answers_.pop_front();
    engine::Guard([&] {
      if (error) std::rethrow_exception(error);
      if (answer) answer();
    });
  }
}

void Worker::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // This returns false only once a stop is requested and jobs_ is empty. That is why the
  // destructor empties the queue before thread_ stops and joins: jobs left in it would still be
  // run.
  while (changed_.wait(lock, stop, [&] { return !jobs_.empty(); })) {
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    std::exception_ptr error;
    try {
      // The exchange destroys the job's captures here, before the lock is retaken and the job
      // counts as finished.
      std::exchange(job, nullptr)();
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    finished_.push_back(error);
    changed_.notify_all();
  }
}

}  // namespace platform
