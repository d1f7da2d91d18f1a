// Reading whole files.
#include "engine/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

namespace {

// Closes the file when it goes.
struct OpenFile {
  // Without waiting, should it be a pipe, which is then refused as no plain file.
  explicit OpenFile(const std::filesystem::path& path)
      : descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
  ~OpenFile() {
    if (descriptor >= 0) close(descriptor);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int descriptor;
};

}  // namespace

// Through the system's own calls: the start reads every asset, and a stream's set-up and buffer cost a third as much
// again as the reading.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  const OpenFile file(path);
  struct stat status {};
  if (file.descriptor < 0 || fstat(file.descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size > maxBytes) {
    throw FileTooLarge(
        fmt::format("{} holds {} bytes, more than the {} that such a file can need", path.string(), size, maxBytes));
  }
  // The size is asked once: a file that grows meanwhile is read only as far as it was.
  std::string contents(size, '\0');
  for (std::size_t done = 0; done < contents.size();) {
    const ssize_t read = ::read(file.descriptor, contents.data() + done, contents.size() - done);
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) return std::nullopt;
    done += static_cast<std::size_t>(read);
  }
  return contents;
}

}  // namespace engine
