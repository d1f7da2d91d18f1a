// Reading whole files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/log.h"

namespace engine {

// For a file far larger than its kind can be: a damaged or hostile one, which would take long or fail to read whole.
struct FileTooLarge : FatalError {
  using FatalError::FatalError;
};

// The largest asset is a few hundred KiB; this leaves room for any picture or table while a damaged one still fails
// before it takes the memory.
inline constexpr std::uintmax_t kMaxAssetBytes = 64 << 20;

// None when the file is missing or cannot be read. Throws a FileTooLarge naming the file, having read none of it, when
// it holds more than maxBytes.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uintmax_t maxBytes = kMaxAssetBytes);

}  // namespace engine
