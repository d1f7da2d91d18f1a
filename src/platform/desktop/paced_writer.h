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
#include <vector>

#include "engine/scene/system.h"

namespace platform {

// A text waits until its frame's late updates are over (or, if posted later, the start of the next frame), so that
// everything one frame posts lands as one write: a change made of several posts, such as goods and the receipt that
// pays for them, is never half on the disk. Releasing it before the frame ends keeps a save made by the last frame
// before the game stands still, such as a test harness waiting for its next command. Then the first text
// after a quiet pace is written at once; a later one waits until the pace has passed since the last write began, and
// a text overtaken while it waits is never written. A text whose write failed is tried again each pace until a newer
// one takes its place. The pace runs on the machine's steady clock, not the game's: once its frame has begun, a text
// is written within it on a virtual clock too, or while the game stands still waiting for input.
class PacedWriter : private engine::System {
 public:
  // Runs on the writer's thread, so it must not log.
  using Write = std::function<std::error_code(std::string_view text)>;
  // On the main thread, once for each finished write: at the start of a frame, or within Finish.
  using Told = std::function<void(std::error_code)>;

  PacedWriter(Write write, Told told, std::chrono::steady_clock::duration pace);
  // Tries what is waiting once more, untold.
  ~PacedWriter() override;

  void Post(std::string text);
  // Tries what is waiting at once, and returns when that try has finished: on a full disk it does not try again.
  // Answers how the last write went.
  std::error_code Finish();

 private:
  void BeginFrame() override;
  void AfterLateUpdate() override;
  void Release();
  void Work();
  void WriteWaiting(std::unique_lock<std::mutex>& lock);
  std::error_code TellFinished();

  const Write write_;
  const Told told_;
  const std::chrono::steady_clock::duration pace_;
  std::error_code last_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::string> waiting_;
  // Whether the waiting text is whole: its frame's late updates are over, or Finish handed it over.
  bool released_ = false;
  // Whether the waiting text has failed before.
  bool failedBefore_ = false;
  bool writing_ = false, hurry_ = false, stopping_ = false;
  std::chrono::steady_clock::time_point nextWrite_{};
  std::vector<std::error_code> finished_;
  // Started by the first text, so that a process may fork before it writes.
  std::thread thread_;
};

}  // namespace platform
