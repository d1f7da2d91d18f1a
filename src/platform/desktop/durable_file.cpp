// Writing a file so that a crash or a full disk leaves either the old one or the new one.
#include "platform/desktop/durable_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/base/files.h"

namespace platform {
namespace {

// A rename is on the disk only once its folder is.
void SyncFolderOf(const std::filesystem::path& file) {
  const int folder = open(std::filesystem::absolute(file).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

std::error_code WriteAndClose(const std::filesystem::path& temporary, std::string_view content) {
  std::error_code error;
  engine::OpenFile file = engine::OpenFile::Open(temporary, engine::FileAccess::Replace, error);
  if (error) return error;
  error = file.Write(content);
  if (!error) error = file.Sync();
  if (const auto closed = file.Close(); !error) error = closed;
  return error;
}

}  // namespace

std::string WriteFailure::What() const { return fmt::format("{}: {}", file.string(), error.message()); }

std::optional<WriteFailure> WriteDurably(const std::filesystem::path& file, std::string_view content) {
  const std::filesystem::path temporary = file.string() + ".new";
  if (const auto error = WriteAndClose(temporary, content)) {
    // A folder or a pipe in its place is someone's, to be named rather than removed.
    if (error.category() != engine::NotAFileCategory()) unlink(temporary.c_str());
    return WriteFailure{temporary, error};
  }
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  if (error) {
    unlink(temporary.c_str());
    return WriteFailure{file, error};
  }
  SyncFolderOf(file);
  return std::nullopt;
}

}  // namespace platform
