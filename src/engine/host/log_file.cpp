// Log sinks that write timed lines.
#include "engine/host/log_file.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace engine {
namespace {

std::string Line(Log::Level level, std::string_view message) {
  return fmt::format("{} {}: {}\n", FormatDateTime(Clock::Now()), Log::LevelName(level), message);
}

// 0 for a file that is missing or unreadable.
std::uintmax_t SizeOf(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

// The file's newest whole lines that fit in `largest` bytes, read from its end so that a huge file costs no more.
std::string NewestLines(const std::filesystem::path& path, std::uintmax_t largest) {
  const std::uintmax_t size = SizeOf(path);
  // One byte before the cut tells whether the cut falls at the start of a line.
  const std::uintmax_t length = std::min(size, largest + 1);
  std::string tail(length, '\0');
  std::ifstream file(path, std::ios::binary);
  file.seekg(static_cast<std::streamoff>(size - length));
  if (!file.read(tail.data(), std::ssize(tail))) return {};
  if (size <= largest) return tail;
  const auto end = tail.find('\n');
  return end == tail.npos ? std::string() : tail.substr(end + 1);
}

class LogFile {
 public:
  LogFile(std::filesystem::path path, std::uintmax_t largest)
      : path_(std::move(path)), largest_(largest), file_(path_) {}

  void Write(std::string line) {
    if (line.size() > largest_) line = line.substr(0, largest_ - 1) + '\n';
    if (size_ + line.size() > largest_) {
      // The newest half stays, so that the log still tells what led here, and a rewrite comes only once for each half
      // of the cap that is written rather than on every line.
      const std::string kept = NewestLines(path_, std::min(largest_ / 2, largest_ - line.size()));
      file_ = std::ofstream(path_);
      file_ << kept;
      size_ = kept.size();
    }
    file_.clear();  // A disk that was full may have room again.
    file_ << line << std::flush;
    size_ += line.size();
  }

 private:
  std::filesystem::path path_;
  std::uintmax_t largest_;
  std::ofstream file_;
  // What has been written, or tried: never less than the file holds.
  std::uintmax_t size_ = 0;
};

// Outside the run's state on purpose: it must outlive the run.
std::shared_ptr<LogFile>& LastLogFile() {
  static std::shared_ptr<LogFile> last;
  return last;
}

}  // namespace

Log::Sink FileLog(const std::filesystem::path& path, std::uintmax_t largest) {
  // Let go of the last run's file before it may be renamed below.
  LastLogFile().reset();
  // The last run's log tells what went wrong when it crashed.
  auto previous = path;
  previous.replace_extension(".previous" + path.extension().string());
  const auto& kept = SizeOf(path) > 0 ? path : previous;
  if (SizeOf(kept) > largest) {
    const std::string newest = NewestLines(kept, largest);
    std::ofstream(previous) << newest;
  } else {
    std::error_code ignored;
    std::filesystem::rename(kept, previous, ignored);
  }
  const auto file = LastLogFile() = std::make_shared<LogFile>(path, largest);
  return [file](Log::Level level, std::string_view message) { file->Write(Line(level, message)); };
}

void WriteToLastLogFile(Log::Level level, std::string_view message) {
  // It comes from outside the log's sinks, so it is escaped here.
  if (const auto& file = LastLogFile()) file->Write(Line(level, Log::Escaped(message)));
}

Log::Sink StandardErrorLog() {
  return [](Log::Level level, std::string_view message) { std::fputs(Line(level, message).c_str(), stderr); };
}

}  // namespace engine
