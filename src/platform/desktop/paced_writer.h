// Writes the newest of a run of texts on a thread of its own, at most once a pace, so that saving often stalls no
// frame.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/scene/system.h"

namespace platform {

// A text waits until its frame's late updates are over (or, if posted later, the start of the next frame), so that
// everything one frame posts lands as one write: a change made of several posts, such as goods and the receipt that
// pays for them, is never half on the disk. Releasing it before the frame ends keeps a save made by the last frame
// before the game stands still, such as a test harness waiting for its next command. Then the first text
// after a quiet pace is written at once; a later one waits until the pace has passed since the last write began, and
// a text overtaken while it waits is never written. A text that someone awaits goes without waiting for the pace, so
// that what follows its write need not wait long. A text whose write failed is tried again each pace until a newer
// one takes its place. The pace runs on the machine's steady clock, not the game's: once its frame has begun, a text
// is written within it on a virtual clock too, or while the game stands still waiting for input.
//
// An answer comes at the start of the kAnswerFrames-th frame after its post, never sooner, so that a run on a virtual
// clock plays the same however fast the disk is. Only a write still unfinished then holds that frame up, which at
// sixty frames a second takes a write of a tenth of a second.
class PacedWriter : private engine::System {
 public:
  // How one write went.
  struct Outcome {
    std::error_code error;
    // For a failure, what went wrong, for the log: which file and why, say, or what the write threw.
    std::string what;
  };
  // Runs on the writer's thread, so it must not log. What it throws counts as a failed write.
  using Write = std::function<Outcome(std::string_view text)>;
  // On the main thread, once for each finished write: at the start of a frame, or within Finish.
  using Told = std::function<void(const Outcome&)>;
  // On the main thread too, once: how the first write to hold the text went, its own or a newer one's.
  using Answer = std::function<void(std::error_code)>;
  static constexpr int kAnswerFrames = 6;

  PacedWriter(Write write, Told told, std::chrono::steady_clock::duration pace);
  // Tries what is waiting once more, untold.
  ~PacedWriter() override;

  void Post(std::string text, Answer answer = nullptr);
  // Tries what is waiting at once, and returns when that try has finished: on a full disk it does not try again.
  // Answers how the last write went.
  std::error_code Finish();

 private:
  struct Finished {
    Outcome outcome;
    std::vector<Answer> answers;
  };

  void BeginFrame() override;
  void AfterLateUpdate() override;
  void Release();
  void Work();
  void WriteWaiting(std::unique_lock<std::mutex>& lock);
  Outcome Attempt(std::string_view text) const;
  // Answers only when they are due.
  std::error_code TellFinished(bool answersDue);

  const Write write_;
  const Told told_;
  const std::chrono::steady_clock::duration pace_;
  std::error_code last_;
  // On the main thread: frames until the answers are due, and those whose writes have finished.
  int answersDueIn_ = 0;
  std::vector<std::pair<Answer, std::error_code>> heard_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::string> waiting_;
  // Those who await the waiting text; they pass to whichever text overtakes it.
  std::vector<Answer> answers_;
  // Whether the waiting text is whole: its frame's late updates are over, or Finish handed it over.
  bool released_ = false;
  // Whether the waiting text has failed before.
  bool failedBefore_ = false;
  bool writing_ = false, writingAnswered_ = false, hurry_ = false, stopping_ = false;
  std::chrono::steady_clock::time_point nextWrite_{};
  std::vector<Finished> finished_;
  // Started by the first text, so that a process may fork before it writes.
  std::thread thread_;
};

}  // namespace platform
