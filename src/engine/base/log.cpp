// The log.
#include "engine/base/log.h"

#include <array>
#include <vector>

#include "engine/base/run_state.h"

namespace engine {
namespace {

struct LogState {
  std::vector<Log::Sink> sinks;
  int faults = 0;
};

}  // namespace

void Log::Format(Level level, fmt::string_view format, fmt::format_args args) {
  Write(level, fmt::vformat(format, args));
}

void Log::Write(Level level, std::string_view message) {
  for (const Sink& sink : RunState<LogState>().sinks) sink(level, message);
}

void Log::Fault(const std::exception& error, std::string_view where) {
  ++RunState<LogState>().faults;
  Write(Level::Fault, where.empty() ? error.what() : fmt::format("{} (in {})", error.what(), where));
}

int Log::FaultCount() { return RunState<LogState>().faults; }

void Log::AddSink(Sink sink) { RunState<LogState>().sinks.push_back(std::move(sink)); }

std::string_view Log::LevelName(Level level) {
  constexpr std::array<std::string_view, 4> kNames{"info", "warning", "error", "fault"};
  return kNames.at(static_cast<std::size_t>(level));
}

}  // namespace engine
