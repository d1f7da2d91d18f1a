// The languages that the game speaks.
#pragma once

#include <string_view>

#include "engine/base/named_enum.h"

namespace game {

// The names head the text table's columns; the values are saved.
NAMED_ENUM(LocLanguages, Arabic, Brazilian_Portuguese, Chinese_Simplified, Chinese_Traditional, English, French, German,
           Italian, Japanese, Korean, Russian, Spanish, Thai)

struct LocLanguagesInfo {
  static constexpr std::array RightToLeftLanguages{LocLanguages::Arabic};

  // From a locale name such as "pt_BR.UTF-8". None for a language that the game does not speak.
  static std::optional<LocLanguages> SystemLangToLocLang(std::string_view locale);
};

}  // namespace game
