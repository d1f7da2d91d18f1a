// Reading whole files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// None when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace engine
