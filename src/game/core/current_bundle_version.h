// The version and date that this build shows.
#pragma once

#include <string_view>

namespace game {

struct CurrentBundleVersion {
  static constexpr std::string_view Version = "1.8.16";
  static constexpr std::string_view BuildDate = "2026-05-11";
};

}  // namespace game
