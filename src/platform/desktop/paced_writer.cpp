// Writes the newest of a run of texts on a thread of its own, at most once a pace.
#include "platform/desktop/paced_writer.h"

#include <utility>

namespace platform {

PacedWriter::PacedWriter(Write write, Told told, std::chrono::steady_clock::duration pace)
    : System(Order::Services), write_(std::move(write)), told_(std::move(told)), pace_(pace) {}

PacedWriter::~PacedWriter() {
  if (!thread_.joinable()) return;
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void PacedWriter::Post(std::string text) {
  {
    const std::scoped_lock lock(mutex_);
    waiting_ = std::move(text);
    released_ = failedBefore_ = false;
  }
  if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
}

std::error_code PacedWriter::Finish() {
  {
    std::unique_lock lock(mutex_);
    if (waiting_) released_ = hurry_ = true;
    changed_.notify_all();
    // A hurried try that failed leaves its text waiting for the next pace.
    changed_.wait(lock, [&] { return !writing_ && (!waiting_ || (failedBefore_ && !hurry_)); });
    hurry_ = false;
  }
  return TellFinished();
}

void PacedWriter::BeginFrame() {
  Release();
  TellFinished();
}

// The save of a frame is posted in its late updates.
void PacedWriter::AfterLateUpdate() { Release(); }

void PacedWriter::Release() {
  bool released = false;
  {
    const std::scoped_lock lock(mutex_);
    released = waiting_ && !std::exchange(released_, true);
  }
  if (released) changed_.notify_all();
}

std::error_code PacedWriter::TellFinished() {
  std::vector<std::error_code> finished;
  {
    const std::scoped_lock lock(mutex_);
    finished.swap(finished_);
  }
  for (const std::error_code& error : finished) {
    last_ = error;
    if (told_) told_(error);
  }
  return last_;
}

void PacedWriter::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    const bool due = released_ && (hurry_ || std::chrono::steady_clock::now() >= nextWrite_);
    if (waiting_ && (due || stopping_)) {
      WriteWaiting(lock);
    } else if (stopping_) {
      return;
    } else if (waiting_ && released_) {
      changed_.wait_until(lock, nextWrite_);
    } else {
      changed_.wait(lock);
    }
  }
}

void PacedWriter::WriteWaiting(std::unique_lock<std::mutex>& lock) {
  std::string text = std::move(*waiting_);
  waiting_.reset();
  writing_ = true;
  hurry_ = false;
  nextWrite_ = std::chrono::steady_clock::now() + pace_;
  lock.unlock();
  const std::error_code error = write_(text);
  lock.lock();
  writing_ = false;
  finished_.push_back(error);
  // Kept for the next pace, so that freeing the disk is enough: the player need not change anything.
  if (error && !waiting_ && !stopping_) {
    waiting_ = std::move(text);
    released_ = failedBefore_ = true;
  }
  changed_.notify_all();
}

}  // namespace platform
