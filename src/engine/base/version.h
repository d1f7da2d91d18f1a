// The application's version, as the build states it.
#pragma once

#include <string_view>

namespace engine {

std::string_view ApplicationVersion();

}  // namespace engine
