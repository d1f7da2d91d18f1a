// Writing a file so that a crash or a full disk leaves either the old one or the new one.
#include "platform/desktop/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAndSync(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
  return fsync(descriptor) == 0 ? std::error_code() : LastError();
}

// A rename is on the disk only once its folder is.
void SyncFolderOf(const std::filesystem::path& file) {
  const int folder = open(std::filesystem::absolute(file).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

}  // namespace

std::error_code WriteDurably(const std::filesystem::path& file, std::string_view content) {
  const std::string temporary = file.string() + ".new";
  const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (descriptor < 0) return LastError();
  std::error_code error = WriteAndSync(descriptor, content);
  if (close(descriptor) != 0 && !error) error = LastError();
  if (!error) std::filesystem::rename(temporary, file, error);
  if (error) {
    unlink(temporary.c_str());
  } else {
    SyncFolderOf(file);
  }
  return error;
}

}  // namespace platform
