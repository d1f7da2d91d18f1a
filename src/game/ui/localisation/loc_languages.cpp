// The languages that the game speaks.
#include "game/ui/localisation/loc_languages.h"

namespace game {
namespace {

// Pairs each language with its tag and finds the language for a device's codes by comparing the
// tags' first two letters. The tags must stand in the order of LocLanguages.
constexpr engine::EnumArray<LocLanguages, std::string_view> kTags{"ar", "pt-BR", "zh-CN", "zh-TW", "en", "fr", "de",
                                                                  "it", "ja",    "ko",    "ru",    "es", "th"};

}  // namespace

std::string_view LocLanguagesInfo::Tag(LocLanguages language) { return kTags[language]; }

std::optional<LocLanguages> LocLanguagesInfo::SystemLangToLocLang(std::string_view language, std::string_view country) {
  if (language == "zh" && (country == "TW" || country == "HK" || country == "MO")) {
    return LocLanguages::Chinese_Traditional;
  }
  // The first match wins: "pt" finds "pt-BR" whatever the country, and other "zh" countries get
  // "zh-CN", which precedes "zh-TW".
  for (const LocLanguages candidate : engine::EnumValues<LocLanguages>()) {
    if (kTags[candidate].substr(0, 2) == language) return candidate;
  }
  return std::nullopt;
}

}  // namespace game
