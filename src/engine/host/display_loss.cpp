// Ends the process soundly when its display goes away under it.
#include "engine/host/display_loss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

// Long enough for a last save, which takes milliseconds, on a busy disk.
constexpr auto kLastWordsTime = 1s;

struct State {
  std::function<void()> lastWords;
  std::thread::id framesThread;
  XIOErrorHandler previous = nullptr;
};

// Never destroyed: it is read from the handler, which may run while the process exits.
State& TheState() {
  static State& state = *new State;
  return state;
}

std::atomic<bool> lost = false;

[[noreturn]] void End() {
  static std::atomic<bool> ending = false;
  // A second loss met by the last words themselves.
  if (ending.exchange(true)) _exit(1);
  try {
    std::thread([] {
      std::this_thread::sleep_for(kLastWordsTime);
      // Not through stdio, whose lock the stalled thread may hold.
      constexpr std::string_view kLate = "The display went away, and the last save did not finish in time\n";
      (void)!write(STDERR_FILENO, kLate.data(), kLate.size());
      _exit(1);
    }).detach();
    TheState().lastWords();
  } catch (...) {
    // Whatever it threw, the process must end here: returning to Xlib would exit through the handlers.
  }
  std::fflush(stderr);
  _exit(1);
}

// Xlib calls this on the thread whose call found the connection gone, and exits if it returns.
int OnConnectionLost(Display*) {
  lost = true;
  if (std::this_thread::get_id() == TheState().framesThread) End();
  // The game's state belongs to the frames' thread, which meets the loss at its next call or frame.
  for (;;) pause();
}

}  // namespace

DisplayLoss::DisplayLoss(std::function<void()> lastWords) {
  State& state = TheState();
  state.lastWords = std::move(lastWords);
  state.framesThread = std::this_thread::get_id();
  state.previous = XSetIOErrorHandler(OnConnectionLost);
}

DisplayLoss::~DisplayLoss() {
  XSetIOErrorHandler(TheState().previous);
  TheState().lastWords = {};
}

void DisplayLoss::EndIfLost() {
  if (lost) End();
}

}  // namespace engine
