// Reading whole files.
#include "engine/base/files.h"

#include <fstream>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  if (size > maxBytes) {
    throw FileTooLarge(
        fmt::format("{} holds {} bytes, more than the {} that such a file can need", path.string(), size, maxBytes));
  }
  // The size is asked once: a file that grows meanwhile is read only as far as it was.
  std::string contents(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(contents.data(), std::ssize(contents))) return std::nullopt;
  return contents;
}

}  // namespace engine
