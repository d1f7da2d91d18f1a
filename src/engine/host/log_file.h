// Log sinks that write timed lines.
#pragma once

#include <filesystem>

#include "engine/base/log.h"

namespace engine {

// Starts the file afresh, and again whenever it has grown large. The one it finds is kept beside it: log.txt becomes
// log.previous.txt.
Log::Sink FileLog(const std::filesystem::path& path);
Log::Sink StandardErrorLog();

}  // namespace engine
