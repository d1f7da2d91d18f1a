// Version texts as single numbers.
#pragma once

#include <string_view>

namespace game {

// A thousand times the first piece, plus the digits of the others run together. That puts 1.8.16 (1816) above
// 1.9.0 (1090), so it orders only versions of the same shape. Throws std::invalid_argument for anything but numbers.
int VersionToInt(std::string_view version);
// Whether this build's number is at least that one. False for a blank text.
bool SupportsVersion(std::string_view minRequiredVersion);

}  // namespace game
