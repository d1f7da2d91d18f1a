// Keeps a profile to one process at a time.
#pragma once

#include <filesystem>

#include "engine/base/files.h"

namespace platform {

// The system releases it however the process ends.
class ProfileLock {
 public:
  // Creates the folder. Throws a FatalError when it cannot be written or is in use.
  explicit ProfileLock(const std::filesystem::path& profile);

 private:
  engine::OpenFile file_;
};

}  // namespace platform
