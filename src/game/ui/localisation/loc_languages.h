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

  // From codes such as "pt" and "BR". None for a language that the game does not speak.
  static std::optional<LocLanguages> SystemLangToLocLang(std::string_view language, std::string_view country);
  // Such as "zh-TW", by which text is set in the right regional letter forms.
  static std::string_view Tag(LocLanguages language);
};

}  // namespace game
