// Keeps a profile to one process at a time.
#pragma once

#include <filesystem>

namespace platform {

// The system releases it however the process ends.
class ProfileLock {
 public:
  // Creates the folder. Throws a FatalError when it cannot be written or is in use.
  explicit ProfileLock(const std::filesystem::path& profile);
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;
  ~ProfileLock();

 private:
  int descriptor_ = -1;
};

}  // namespace platform
