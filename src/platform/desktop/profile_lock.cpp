// Keeps a profile to one process at a time.
#include "platform/desktop/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace platform {

ProfileLock::ProfileLock(const std::filesystem::path& profile) {
  std::error_code error;
  std::filesystem::create_directories(profile, error);
  if (!error) {
    if (access(profile.c_str(), W_OK) == 0) {
      descriptor_ = open((profile / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
    if (descriptor_ < 0) error.assign(errno, std::generic_category());
  }
  if (error) {
    throw engine::FatalError(fmt::format("Cannot write the profile {}: {}", profile.string(), error.message()));
  }

  // A file system that has no locks at all is no reason to refuse.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw engine::FatalError(fmt::format("The profile {} is in use by another running game", profile.string()));
  }
}

ProfileLock::~ProfileLock() { close(descriptor_); }

}  // namespace platform
