// How large the saved-values store may be on disk.
#pragma once

#include <cstdint>

namespace platform {

// Past this a stored file is taken for damage, and no write makes one, so that no start meets a save that it refuses.
// The game bounds what it saves so that a repaired save always fits.
inline constexpr std::uintmax_t kMaxStoreBytes = 8 << 20;

}  // namespace platform
