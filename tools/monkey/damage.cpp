// Fuzzing of texts and profiles.
#include "monkey/damage.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/random_draws.h"
#include "game/core/save/saved_keys.h"
#include "game/online/remote/remote_keys.h"

namespace monkey {
namespace {

using engine::Generator;
using Json = nlohmann::json;

// Makes hostile versions of a profile's two files: DamageProfile rewrites the save through
// DamagedSave and writes remote.json from UnreasonableRemoteSettings. Both work value by value
// through DamagedValue, and now and then hand the whole text to Damaged, which edits raw
// characters. Damage by value keeps the JSON well formed, so it reaches the code behind the
// parser. All choices come from the Generator passed in, so the order of the draws decides the
// outcome.
constexpr std::array<long long, 18> kAwkward{0,  1,  -1,  2,   -2,  3,      6,           7,          10,
                                             11, 31, 100, 299, 300, 100000, -2147483648, 2147483647, 99999999999};

// Damaged can leave bytes that are not UTF-8, on which dump throws by default; replace writes
// U+FFFD for them instead.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json DamagedValue(const Json& value, Generator& random) {
  if (random.Range(0, 8) == 0) {
    return Pick(std::array<Json, 7>{nullptr, true, 1e300, -0.5, "", "text", Json::array({1})}, random);
  }
  if (value.is_boolean()) return !value.get<bool>();
  return value.is_string() ? Json(Damaged(value.get<std::string>(), random)) : Json(Pick(kAwkward, random));
}

std::string DamagedSave(const std::string& text, Generator& random) {
  if (random.Range(0, 12) == 0) return Damaged(text, random);
  Json file = Json::parse(text, nullptr, false);
  // Indexing an absent key adds it as null, which is no string, so such a file is returned as it
  // came. is_object must come first, since a string key on an array throws.
  if (!file.is_object() || !file["SavedValues"].is_string()) return text;
  // The saved values are JSON inside a JSON string, hence two parses here and two dumps below.
  Json saved = Json::parse(file["SavedValues"].get<std::string>(), nullptr, false);
  if (!saved.is_object() || saved.empty()) return text;

  for (int count = random.Range(1, 7); count > 0; --count) {
    // The codecs have most to go wrong, so their texts get a second chance of being chosen.
    Json& value = random.Range(0, 3) == 0 ? saved[std::string(Pick(engine::EnumNames<game::SavedStrings>(), random))]
                                          : *std::next(saved.begin(), random.Range(0, static_cast<int>(saved.size())));
    // A name the save lacked has just been added as null, and mostly becomes a number here.
    value = DamagedValue(value, random);
  }
  file["SavedValues"] = Dump(saved);
  return Dump(file);
}

std::string UnreasonableRemoteSettings(Generator& random) {
  const game::RemoteKeys keys;
  Json settings = Json::object();
  const auto damageSome = [&](const auto& list, auto defaultOf) {
    for (const auto& entry : list) {
      if (random.Range(0, 5) == 0) settings[std::string(entry.key)] = DamagedValue(defaultOf(entry), random);
    }
  };
  const auto value = [](const auto& entry) { return Json(entry.defaultValue); };
  const auto listText = [](const auto& entry) { return Json(std::string(entry.defaultInputString)); };
  damageSome(keys.remoteBools, value);
  damageSome(keys.remoteStrings, value);
  damageSome(keys.remoteInts, value);
  damageSome(keys.remoteFloats, value);
  damageSome(keys.remoteCompositeBools, listText);
  damageSome(keys.remoteCompositeInts, listText);
  return random.Range(0, 10) == 0 ? Damaged(Dump(settings), random) : Dump(settings);
}

}  // namespace

std::string Damaged(std::string text, Generator& random) {
  constexpr std::string_view kDigits = "0123456789";
  for (int edits = random.Range(1, 4); edits > 0; --edits) {
    const std::size_t at = random.Range(0, static_cast<int>(text.size())), length = random.Range(1, 16);
    const int kind = random.Range(0, 10);
    if (const auto digit = text.find_first_of(kDigits, at); kind < 6 && digit != text.npos) {
      // The whole run of digits goes: "gems 510" may become "gems 100000". For a run that ends the
      // text the count is huge, and replace stops at the end.
      text.replace(digit, text.find_first_not_of(kDigits, digit) - digit, std::to_string(Pick(kAwkward, random)));
    } else if (kind == 6) {
      text.resize(at);
    } else if (kind == 7) {
      text.erase(at, length);
    } else if (kind == 8) {
      text.insert(at, text.substr(at, length));
    } else {
      // Also reached when a number was to be swapped but no digit follows. The explicit length
      // keeps the final zero character.
      text.insert(at, 1, Pick(std::string_view(":,-_\"{[ \\\xff\0", 11), random));
    }
  }
  return text;
}

void DamageProfile(const std::filesystem::path& profile, Generator& random) {
  const auto save = profile / "preferences.json";
  // The save is read before ofstream truncates it; without a save, only remote.json is written.
  if (const auto text = engine::ReadFile(save)) std::ofstream(save) << DamagedSave(*text, random);
  std::ofstream(profile / "remote.json") << UnreasonableRemoteSettings(random);
}

}  // namespace monkey
