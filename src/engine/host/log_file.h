// Log sinks that write timed lines.
#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/base/log.h"

namespace engine {

inline constexpr std::uintmax_t kLargestLog = 4 << 20;

// Starts the file afresh. The one it finds is kept beside it, log.txt as log.previous.txt, unless it is empty: a
// sitting that logged nothing must not push out the one before. Neither file grows past `largest`; each keeps its
// newest whole lines.
Log::Sink FileLog(const std::filesystem::path& path, std::uintmax_t largest = kLargestLog);
// Writes to the file that FileLog last opened, even once its run has ended and dropped its sinks: why a program stops
// is known only after its world is gone. Does nothing when no log file was opened.
void WriteToLastLogFile(Log::Level level, std::string_view message);
Log::Sink StandardErrorLog();

}  // namespace engine
