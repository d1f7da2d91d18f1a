// The device's country.
#pragma once

#include <string>

namespace game {

class NativeSystemLocale {
 public:
  // Empty, with a warning, when the device names none.
  static std::string GetLocale();
};

}  // namespace game
