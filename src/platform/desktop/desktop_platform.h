// Provides the desktop implementation of every platform interface.
#pragma once

#include <filesystem>

#include "platform/desktop/backend/sqlite_server.h"
#include "platform/settings.h"

namespace platform {

struct DesktopOptions {
  // The folder that holds everything about one player.
  std::filesystem::path profile;
  // Empty means backend.sqlite in the profile.
  std::filesystem::path backend;
  // For the opponents that every back end starts with.
  backend::BuiltInPlayerReader builtInReader;
};

// assets/settings.json, before a profile's own are laid over it: read once a run, so the start's check and the launch
// share one reading.
const Settings& ReadShippedSettings();

// Throws a FatalError when the profile cannot be written or another process is using it.
void ProvideDesktopServices(const DesktopOptions& options);

}  // namespace platform
