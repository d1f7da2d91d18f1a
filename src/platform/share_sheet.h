// Offers a file to the player to pass on.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void Share(const std::string& body, const std::filesystem::path& file, const std::string& mimeType) = 0;
};

}  // namespace platform
