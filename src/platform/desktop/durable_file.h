// Writing a file so that a crash or a full disk leaves either the old one or the new one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// The file that a write stopped on, which may be its temporary twin or its folder rather than the file itself.
struct WriteFailure {
  std::filesystem::path file;
  std::error_code error;

  // "FILE: REASON"
  std::string What() const;
};

[[nodiscard]] std::optional<WriteFailure> WriteDurably(const std::filesystem::path& file, std::string_view content);

}  // namespace platform
