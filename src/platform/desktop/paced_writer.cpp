// Writes the newest of a run of texts on a thread of its own, at most once a pace.
#include "platform/desktop/paced_writer.h"

#include <exception>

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

void PacedWriter::Post(std::string text, Answer answer) {
  if (answer && answersDueIn_ == 0) answersDueIn_ = kAnswerFrames;
  {
    const std::scoped_lock lock(mutex_);
    waiting_ = std::move(text);
    released_ = failedBefore_ = false;
    if (answer) answers_.push_back(std::move(answer));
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
  answersDueIn_ = 0;
  return TellFinished(true);
}

void PacedWriter::BeginFrame() {
  Release();
  const bool due = answersDueIn_ > 0 && --answersDueIn_ == 0;
  if (due) {
    // Everything waiting has just been released, so this ends with a write.
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return answers_.empty() && !writingAnswered_; });
  }
  TellFinished(due);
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

// Answers may post again, so they are called with the lock free.
std::error_code PacedWriter::TellFinished(bool answersDue) {
  std::vector<Finished> finished;
  {
    const std::scoped_lock lock(mutex_);
    finished.swap(finished_);
  }
  for (Finished& write : finished) {
    last_ = write.outcome.error;
    if (told_) told_(write.outcome);
    for (Answer& answer : write.answers) heard_.emplace_back(std::move(answer), write.outcome.error);
  }
  if (answersDue) {
    for (const auto& [answer, error] : std::exchange(heard_, {})) answer(error);
  }
  return last_;
}

void PacedWriter::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    const bool due = released_ && (hurry_ || !answers_.empty() || std::chrono::steady_clock::now() >= nextWrite_);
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
  std::vector<Answer> answers = std::exchange(answers_, {});
  writing_ = true;
  writingAnswered_ = !answers.empty();
  hurry_ = false;
  nextWrite_ = std::chrono::steady_clock::now() + pace_;
  lock.unlock();
  Outcome outcome = Attempt(text);
  lock.lock();
  writing_ = writingAnswered_ = false;
  const bool failed = static_cast<bool>(outcome.error);
  finished_.push_back({std::move(outcome), std::move(answers)});
  // Kept for the next pace, so that freeing the disk is enough: the player need not change anything.
  if (failed && !waiting_ && !stopping_) {
    waiting_ = std::move(text);
    released_ = failedBefore_ = true;
  }
  changed_.notify_all();
}

// An exception would end the program from this thread without a word, so it becomes a failed write that the main
// thread hears of.
PacedWriter::Outcome PacedWriter::Attempt(std::string_view text) const {
  const auto thrown = [](std::string what) {
    return Outcome{std::make_error_code(std::errc::io_error), std::move(what)};
  };
  try {
    return write_(text);
  } catch (const std::exception& error) {
    return thrown(std::string("its write threw: ") + error.what());
  } catch (...) {
    return thrown("its write threw something that is no exception");
  }
}

}  // namespace platform
