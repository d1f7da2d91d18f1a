// Log sinks that write timed lines.
#include "engine/host/log_file.h"

#include <cstdio>
#include <fstream>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr std::streamoff kLargestLog = 4 << 20;

std::string Line(Log::Level level, std::string_view message) {
  return fmt::format("{} {}: {}\n", FormatDateTime(Clock::Now()), Log::LevelName(level), message);
}

}  // namespace

Log::Sink FileLog(const std::filesystem::path& path) {
  // The last run's log tells what went wrong when it crashed; it is no larger than the cap.
  auto previous = path;
  previous.replace_extension(".previous" + path.extension().string());
  std::error_code ignored;
  std::filesystem::rename(path, previous, ignored);
  return [path, file = std::make_shared<std::ofstream>(path)](Log::Level level, std::string_view message) {
    if (file->tellp() > kLargestLog) *file = std::ofstream(path);
    file->clear();  // A disk that was full may have room again.
    *file << Line(level, message) << std::flush;
  };
}

Log::Sink StandardErrorLog() {
  return [](Log::Level level, std::string_view message) { std::fputs(Line(level, message).c_str(), stderr); };
}

}  // namespace engine
