// The application's version, as the build states it.
#include "engine/base/version.h"

namespace engine {

std::string_view ApplicationVersion() { return WINDUP_VERSION; }

}  // namespace engine
