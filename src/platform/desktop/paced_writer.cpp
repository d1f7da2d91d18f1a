// Writes the newest of a run of texts on a thread of its own, at most once a pace.
#include "platform/desktop/paced_writer.h"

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
  }
  if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
  changed_.notify_all();
}

std::error_code PacedWriter::Finish() {
  {
    std::unique_lock lock(mutex_);
    hurry_ = true;
    changed_.notify_all();
    changed_.wait(lock, [&] { return !waiting_ && !writing_; });
    hurry_ = false;
  }
  return TellFinished();
}

void PacedWriter::BeginFrame() { TellFinished(); }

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
    changed_.wait(lock, [&] { return waiting_ || stopping_; });
    if (!waiting_) return;
    changed_.wait_until(lock, nextWrite_, [&] { return hurry_ || stopping_; });
    const std::string text = std::move(*waiting_);
    waiting_.reset();
    writing_ = true;
    nextWrite_ = std::chrono::steady_clock::now() + pace_;
    lock.unlock();
    const std::error_code error = write_(text);
    lock.lock();
    writing_ = false;
    finished_.push_back(error);
    changed_.notify_all();
  }
}

}  // namespace platform
