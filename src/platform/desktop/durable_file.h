// Writing a file so that a crash or a full disk leaves either the old one or the new one.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

[[nodiscard]] std::error_code WriteDurably(const std::filesystem::path& file, std::string_view content);

}  // namespace platform
