// Keeps a profile to one process at a time.
#include "platform/desktop/profile_lock.h"

#include <sys/file.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace platform {

ProfileLock::ProfileLock(const std::filesystem::path& profile) {
  const auto lock = profile / "lock";
  std::error_code error;
  std::filesystem::create_directories(profile, error);
  if (!error && access(profile.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
  if (error) {
    throw engine::FatalError(fmt::format("Cannot write the profile {}: {}", profile.string(), error.message()));
  }
  file_ = engine::OpenFile::Open(lock, engine::FileAccess::Keep, error);
  if (error)
    throw engine::FatalError(fmt::format("Cannot write the profile's lock {}: {}", lock.string(), error.message()));

  // A file system that has no locks at all is no reason to refuse.
  if (flock(file_.Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw engine::FatalError(fmt::format("The profile {} is in use by another running game", profile.string()));
  }
}

}  // namespace platform
