// Opening and reading whole files, never waiting on something that only stands where a file belongs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/base/log.h"

namespace engine {

// For a file that cannot be what its kind is: a damaged or hostile one, which would take long, fail or hang to read.
struct UnfitFile : FatalError {
  using FatalError::FatalError;
};
// Far larger than its kind can be.
struct FileTooLarge : UnfitFile {
  using UnfitFile::UnfitFile;
};
// A folder, pipe, device or socket in a file's place.
struct NotAFile : UnfitFile {
  using UnfitFile::UnfitFile;
};

// What stands in a file's place when it is not one. A pipe with no writer, or a device, would block an open or every
// read for good, so these are told apart from the system's errors.
enum class NotAFileError { Folder = 1, Pipe, Device, Socket, Other };
const std::error_category& NotAFileCategory();
std::error_code make_error_code(NotAFileError error);

// Replace truncates, Append adds at the end, Keep reads and writes without truncating; the last three create a
// missing file, for its owner alone.
enum class FileAccess { Read, Replace, Append, Keep };

// An open regular file, closed when it goes.
class OpenFile {
 public:
  // Fails with a NotAFileError for anything but a regular file, having not even opened a pipe or a device, and never
  // waits: what appears there after the check is caught before any read or write.
  static OpenFile Open(const std::filesystem::path& path, FileAccess access, std::error_code& error);

  OpenFile() = default;
  OpenFile(OpenFile&& other) noexcept
      : descriptor_(std::exchange(other.descriptor_, -1)), sizeWhenOpened_(other.sizeWhenOpened_) {}
  OpenFile& operator=(OpenFile&& other) noexcept;
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { Close(); }

  explicit operator bool() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }

  std::uintmax_t Size() const;
  // As Open found it, which spares a reader of a whole file the call.
  std::uintmax_t SizeWhenOpened() const { return sizeWhenOpened_; }
  // `length` bytes from `offset`, or none when it cannot read them all.
  std::optional<std::string> ReadAt(std::uintmax_t offset, std::size_t length) const;
  // Goes on after an interruption until all is written.
  [[nodiscard]] std::error_code Write(std::string_view bytes) const;
  [[nodiscard]] std::error_code Sync() const;
  // A network disk may tell of a failed write only here.
  std::error_code Close();

 private:
  explicit OpenFile(int descriptor) : descriptor_(descriptor) {}

  int descriptor_ = -1;
  std::uintmax_t sizeWhenOpened_ = 0;
};

// The largest asset is a few hundred KiB; this leaves room for any picture or table while a damaged one still fails
// before it takes the memory.
inline constexpr std::uintmax_t kMaxAssetBytes = 64 << 20;

// None when the file is missing or cannot be read. Throws, naming the file and having read none of it, a
// FileTooLarge when it holds more than maxBytes, and a NotAFile for a folder, pipe or device in its place.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uintmax_t maxBytes = kMaxAssetBytes);

}  // namespace engine

template <>
struct std::is_error_code_enum<engine::NotAFileError> : std::true_type {};
