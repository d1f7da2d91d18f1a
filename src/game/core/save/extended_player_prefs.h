// The saved-values store: every saved value of the game, kept as one JSON text in one device preference.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/clock.h"
#include "game/prelude.h"

namespace game {

// Writes stay in memory until Save. A key that the store lacks is looked for among the plain device preferences.
class ExtendedPlayerPrefs {
 public:
  // A list or an object, which no reader takes but which survives a save.
  struct RawJson {
    std::string text;
    bool operator==(const RawJson&) const = default;
  };
  using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, RawJson>;
  using Dictionary = std::map<std::string, Value, std::less<>>;

  static constexpr std::string_view SavedValueKey = "SavedValues";
  static constexpr std::string_view TimeLastSavedKey = "LastTimeSaved";
  static constexpr DateTime EpochTime{};

  // A value that cannot be had as the type counts as absent, except that an integer that is there but no whole number
  // of an int, or below `least`, is damage: null, a fraction, a text that is no number. The device keeps the save
  // aside, and the last good copy's value, if sound, takes its place. The default is never stored.
  static int GetInt(std::string_view key, int defaultValue = 0) { return FindInt(key).value_or(defaultValue); }
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static std::optional<int> FindInt(std::string_view key, int least = std::numeric_limits<int>::min());
  static std::optional<std::string> FindString(std::string_view key);
  static bool HasKey(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string value);
  static void DeleteKey(std::string_view key);
  // Deletes the plain device preferences too.
  static void DeleteAll();

  // Replaces what is in memory with what was last saved.
  static void Load();
  // Copies everything into the device, which writes it soon and without waiting. The save tables are copied in first,
  // so that every save is of one consistent moment. The game calls it through SaveManager, so that a frame's changes
  // go whole: RequestSave at the end of a frame, SaveToPlayerPrefs on the way out.
  static void Save();
  // Raised at the start of Save, for whoever holds values that the store has not seen yet.
  static Event<>& BeforeSave();
  // In UTC.
  static DateTime GetTimeLastSaved();

  // True for a JSON object, which replaces what is in memory. An empty text or null empties the store; anything else
  // leaves it alone.
  static bool DeserialisePlayerPrefs(std::string_view input);
  static std::optional<Dictionary> DeserialiseToDictionary(std::string_view input);
  // Empty, or none, when the store was never loaded.
  static std::string SerialisePlayerPrefs();
  static std::optional<std::vector<std::uint8_t>> SerialisePlayerPrefsToData();
};

}  // namespace game
