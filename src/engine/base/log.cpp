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

// Passes messages to the sinks on the main thread and keeps count of faults. Format and Fault both
// end in Write, which first raises what other threads left, then escapes the message and hands it
// to the sinks in the order they were added. The sinks and the fault record live in the run's
// state, while the calls of other threads wait in one list behind a mutex.
struct LogState {
  std::vector<Log::Sink> sinks;
  int faults = 0;
  std::string lastFault;
};

// A C0 control or DEL as one byte, or a C1 control as its two bytes of UTF-8; 0 for anything else.
std::size_t ControlLength(std::string_view text, std::size_t at) {
  // Where char is signed, a byte such as 0xc2 would be negative and pass for a control below 0x20.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (byte(at) < 0x20 || byte(at) == 0x7f) return 1;
  // The bytes c2 85 are a control and give 2; c2 a9 is a printable character and gives 0.
  const bool c1 = byte(at) == 0xc2 && at + 1 < text.size() && byte(at + 1) >= 0x80 && byte(at + 1) <= 0x9f;
  return c1 ? 2 : 0;
}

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

std::string Log::Escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = ControlLength(text, at);
    if (length == 0) {
      escaped += text[at++];
      continue;
    }
    const auto code = static_cast<unsigned char>(text[at + length - 1]);
    switch (text[at]) {
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      case '\t':
        escaped += "\\t";
        break;
      default:
        escaped += length == 1 ? fmt::format("\\x{:02x}", code) : fmt::format("\\u{:04x}", code);
    }
    at += length;
  }
  return escaped;
}

void Log::Format(Level level, fmt::string_view format, fmt::format_args args) {
  Write(level, fmt::vformat(format, args));
}

void Log::Write(Level level, std::string_view message) {
  if (std::this_thread::get_id() != MainThread()) {
    if (!RuleChecks()) return;
    const std::scoped_lock lock(StrayCalls().mutex);
    // Kept as a string of its own, since the caller's text may be gone by the time the main thread
    // raises it.
    StrayCalls().messages.emplace_back(message);
    return;
  }
  RaiseStrayCalls();
  const std::string line = Escaped(message);
  for (const Sink& sink : RunState<LogState>().sinks) sink(level, line);
}

void Log::RaiseStrayCalls() {
  std::vector<std::string> messages;
  {
    const std::scoped_lock lock(StrayCalls().mutex);
    // Emptied under the lock but raised after it is released: Fault calls Write, which comes back
    // here and would otherwise lock the same mutex again. The swap also ends that recursion, as
    // the inner call finds only messages that arrived since.
    messages.swap(StrayCalls().messages);
  }
  for (const std::string& message : messages) {
    Fault(std::logic_error(fmt::format("A thread other than the main one logged: {}", message)));
  }
}

void Log::Fault(const std::exception& error, std::string_view where) {
  auto& state = RunState<LogState>();
  ++state.faults;
  state.lastFault = where.empty() ? error.what() : fmt::format("{} (in {})", error.what(), where);
  Write(Level::Fault, state.lastFault);
}

const std::string& Log::LastFault() { return RunState<LogState>().lastFault; }

int Log::FaultCount() {
  // Raised first so that they are part of the count.
  RaiseStrayCalls();
  return RunState<LogState>().faults;
}

void Log::AddSink(Sink sink) { RunState<LogState>().sinks.push_back(std::move(sink)); }

std::string_view Log::LevelName(Level level) {
  // In the order of Level's members; a new level needs its name here, or `at` throws for it.
  constexpr std::array<std::string_view, 4> kNames{"info", "warning", "error", "fault"};
  return kNames.at(static_cast<std::size_t>(level));
}

}  // namespace engine
