// Log sinks that write timed lines.
#include "engine/host/log_file.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/base/clock.h"
#include "engine/base/files.h"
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
  std::error_code error;
  const auto file = OpenFile::Open(path, FileAccess::Read, error);
  const std::string tail = file ? file.ReadAt(size - length, length).value_or("") : "";
  if (size <= largest) return tail;
  const auto end = tail.find('\n');
  return end == tail.npos ? std::string() : tail.substr(end + 1);
}

// Anything but a file in a log's place is refused: a pipe there would hang the start, silently.
OpenFile OpenLog(const std::filesystem::path& path) {
  std::error_code error;
  auto file = OpenFile::Open(path, FileAccess::Replace, error);
  if (error) throw FatalError(fmt::format("Cannot write the log {}: {}", path.string(), error.message()));
  return file;
}

class LogFile {
 public:
  LogFile(std::filesystem::path path, std::uintmax_t largest)
      : path_(std::move(path)), largest_(largest), file_(OpenLog(path_)) {}

  void Write(std::string line) {
    if (line.size() > largest_) line = line.substr(0, largest_ - 1) + '\n';
    if (size_ + line.size() > largest_) {
      // The newest half stays, so that the log still tells what led here, and a rewrite comes only once for each half
      // of the cap that is written rather than on every line.
      const std::string kept = NewestLines(path_, std::min(largest_ / 2, largest_ - line.size()));
      std::error_code failure;  // The log cannot tell of its own failures.
      file_ = OpenFile::Open(path_, FileAccess::Replace, failure);
      (void)file_.Write(kept);
      size_ = kept.size();
    }
    (void)file_.Write(line);  // A disk that was full may have room again for the next.
    size_ += line.size();
  }

 private:
  std::filesystem::path path_;
  std::uintmax_t largest_;
  OpenFile file_;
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
    std::error_code ignored;
    if (const auto file = OpenFile::Open(previous, FileAccess::Replace, ignored)) ignored = file.Write(newest);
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
