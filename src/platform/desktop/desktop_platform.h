// Provides the desktop implementation of every platform interface.
#pragma once

#include <filesystem>

namespace platform {

struct DesktopOptions {
  // The folder that holds everything about one player.
  std::filesystem::path profile;
  // Empty means backend.sqlite in the profile.
  std::filesystem::path backend;
};

// Throws a FatalError when the profile cannot be written or another process is using it.
void ProvideDesktopServices(const DesktopOptions& options);

}  // namespace platform
