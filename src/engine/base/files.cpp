// Opening and reading whole files, never waiting on something that only stands where a file belongs.
#include "engine/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Turns a path into an open descriptor that belongs to a regular file, and moves bytes through it.
// Open checks the kind of what stands at the path both before and after opening, with KindError
// each time, while FlagsFor sets how it is opened. System failures travel as errno values, and a
// wrong kind as an error of the category below, which ReadFile turns into an exception. An
// OpenFile owns its descriptor, with -1 for none, so whatever takes the descriptor must leave -1
// behind.
std::error_code LastError() { return {errno, std::generic_category()}; }

class NotAFileErrors : public std::error_category {
 public:
  const char* name() const noexcept override { return "not a file"; }
  std::string message(int code) const override {
    switch (static_cast<NotAFileError>(code)) {
      case NotAFileError::Folder:
        return "not a file but a folder";
      case NotAFileError::Pipe:
        return "not a file but a named pipe";
      case NotAFileError::Device:
        return "not a file but a device";
      case NotAFileError::Socket:
        return "not a file but a socket";
      case NotAFileError::Other:
        break;
    }
    return "not a regular file";
  }
};

// A regular file gives the empty error, which is false in a condition; Open relies on that. The
// enum values become error codes through make_error_code, because the header specialises
// is_error_code_enum for them.
std::error_code KindError(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return NotAFileError::Folder;
  if (S_ISFIFO(mode)) return NotAFileError::Pipe;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return NotAFileError::Device;
  if (S_ISSOCK(mode)) return NotAFileError::Socket;
  return NotAFileError::Other;
}

int FlagsFor(FileAccess access) {
  switch (access) {
    case FileAccess::Read:
      return O_RDONLY;
    case FileAccess::Replace:
      return O_WRONLY | O_CREAT | O_TRUNC;
    case FileAccess::Append:
      return O_WRONLY | O_CREAT | O_APPEND;
    case FileAccess::Keep:
      return O_RDWR | O_CREAT;
  }
  return O_RDONLY;
}

}  // namespace

const std::error_category& NotAFileCategory() {
  // Categories compare by address, so ReadFile's test for this one works only while there is a
  // single instance.
  static const NotAFileErrors category;
  return category;
}

std::error_code make_error_code(NotAFileError error) { return {static_cast<int>(error), NotAFileCategory()}; }

OpenFile OpenFile::Open(const std::filesystem::path& path, FileAccess access, std::error_code& error) {
  error.clear();
  // Looked at first, so that a pipe or a device is never opened at all.
  struct stat status {};
  // The assignment in the condition both stores the error and tests it. A failed stat, as for a
  // missing file, is not reported here: open decides, since it may create the file.
  if (stat(path.c_str(), &status) == 0 && (error = KindError(status.st_mode))) return {};
  // Non-blocking, in case one was put in place since.
  OpenFile file(open(path.c_str(), FlagsFor(access) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (!file) {
    error = LastError();
    return {};
  }
  // Asks the descriptor, not the path, so the answer is about what was really opened. On the
  // failures below, the error is stored before `file` goes and closes the descriptor, which could
  // change errno.
  if (fstat(file.descriptor_, &status) != 0) {
    error = LastError();
  } else if (!(error = KindError(status.st_mode))) {
    file.sizeWhenOpened_ = static_cast<std::uintmax_t>(status.st_size);
    // A regular file's reads never wait, whatever the mode, and the start reads hundreds: a reader is spared the calls.
    if (access == FileAccess::Read) return file;
    // Takes away O_NONBLOCK alone and keeps the other flags, such as the O_APPEND that puts each
    // write at the end.
    if (fcntl(file.descriptor_, F_SETFL, fcntl(file.descriptor_, F_GETFL) & ~O_NONBLOCK) == 0) return file;
    error = LastError();
  }
  return {};
}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
  // Without this test, a move to itself would close the very descriptor it is about to take.
  if (this != &other) {
    Close();
    descriptor_ = std::exchange(other.descriptor_, -1);
    sizeWhenOpened_ = other.sizeWhenOpened_;
  }
  return *this;
}

std::uintmax_t OpenFile::Size() const {
  struct stat status {};
  return fstat(descriptor_, &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
}

std::optional<std::string> OpenFile::ReadAt(std::uintmax_t offset, std::size_t length) const {
  std::string bytes(length, '\0');
  for (std::size_t done = 0; done < length;) {
    // May read less than asked: for a length of 10, if 6 bytes come first, the next call asks for
    // 4 at offset + 6. The descriptor's own position is neither used nor moved.
    const ssize_t read = pread(descriptor_, bytes.data() + done, length - done, static_cast<off_t>(offset + done));
    // Zero means that the file ends before the range does, which fails the whole read. An
    // interrupted call is repeated with `done` unchanged.
    if (read == 0 || (read < 0 && errno != EINTR)) return std::nullopt;
    if (read > 0) done += static_cast<std::size_t>(read);
  }
  return bytes;
}

std::error_code OpenFile::Write(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

std::error_code OpenFile::Sync() const { return fsync(descriptor_) == 0 ? std::error_code() : LastError(); }

std::error_code OpenFile::Close() {
  if (descriptor_ < 0) return {};
  // The member becomes -1 before the result is known, so a failed close is not tried again and the
  // destructor's later call does nothing.
  return close(std::exchange(descriptor_, -1)) == 0 ? std::error_code() : LastError();
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  std::error_code error;
  const OpenFile file = OpenFile::Open(path, FileAccess::Read, error);
  if (error.category() == NotAFileCategory()) throw NotAFile(fmt::format("{} is {}", path.string(), error.message()));
  if (!file) return std::nullopt;
  // The size is asked once: a file that grows meanwhile is read only as far as it was.
  const auto size = file.SizeWhenOpened();
  // Must come before ReadAt, which allocates the full length before it reads.
  if (size > maxBytes) {
    throw FileTooLarge(
        fmt::format("{} holds {} bytes, more than the {} that such a file can need", path.string(), size, maxBytes));
  }
  // An empty file gives an empty string, not none; one that has shrunk since it was opened gives
  // none.
  return file.ReadAt(0, size);
}

}  // namespace engine
