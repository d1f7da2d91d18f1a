// The log.
#include "engine/base/log.h"

#include <array>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/rule_checks.h"
#include "engine/base/run_state.h"

namespace engine {
namespace {

struct LogState {
  std::vector<Log::Sink> sinks;
  int faults = 0;
};

// The first to ask, which the static initialisation below makes the main thread.
std::thread::id MainThread() {
  static const std::thread::id main = std::this_thread::get_id();
  return main;
}
[[maybe_unused]] const bool kMainThreadKnown = (MainThread(), true);

// Calls from other threads, held for the main thread to raise: neither the sinks nor the run's state are theirs.
struct Strays {
  std::mutex mutex;
  std::vector<std::string> messages;
};

Strays& StrayCalls() {
  static Strays strays;
  return strays;
}

}  // namespace

void Log::Format(Level level, fmt::string_view format, fmt::format_args args) {
  Write(level, fmt::vformat(format, args));
}

void Log::Write(Level level, std::string_view message) {
  if (std::this_thread::get_id() != MainThread()) {
    if (!RuleChecks()) return;
    const std::scoped_lock lock(StrayCalls().mutex);
    StrayCalls().messages.emplace_back(message);
    return;
  }
  RaiseStrayCalls();
  for (const Sink& sink : RunState<LogState>().sinks) sink(level, message);
}

void Log::RaiseStrayCalls() {
  std::vector<std::string> messages;
  {
    const std::scoped_lock lock(StrayCalls().mutex);
    messages.swap(StrayCalls().messages);
  }
  for (const std::string& message : messages) {
    Fault(std::logic_error(fmt::format("A thread other than the main one logged: {}", message)));
  }
}

void Log::Fault(const std::exception& error, std::string_view where) {
  ++RunState<LogState>().faults;
  Write(Level::Fault, where.empty() ? error.what() : fmt::format("{} (in {})", error.what(), where));
}

int Log::FaultCount() {
  RaiseStrayCalls();
  return RunState<LogState>().faults;
}

void Log::AddSink(Sink sink) { RunState<LogState>().sinks.push_back(std::move(sink)); }

std::string_view Log::LevelName(Level level) {
  constexpr std::array<std::string_view, 4> kNames{"info", "warning", "error", "fault"};
  return kNames.at(static_cast<std::size_t>(level));
}

}  // namespace engine
