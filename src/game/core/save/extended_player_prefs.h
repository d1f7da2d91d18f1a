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

// Writes stay in memory until the device's next write gathers them. A key that the store lacks is looked for among the
// plain device preferences.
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

  // A value that the game never writes under its key (save/saved_value_rules.h), of another type or range, is damage:
  // the device keeps the save aside as it was read, and the last good copy's value, if sound, takes its place, or else
  // the documented reading, if that is one the game writes: a fraction rounds to the nearest whole number, ties to
  // even, true reads as 1, false and null as 0, a text is parsed. Whatever is left is absent, and the default is
  // never stored. Load mends all of it, so that play never meets it.
  static int GetInt(std::string_view key, int defaultValue = 0) { return FindInt(key).value_or(defaultValue); }
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static std::optional<int> FindInt(std::string_view key);
  static std::optional<std::string> FindString(std::string_view key);
  static bool HasKey(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string value);
  static void DeleteKey(std::string_view key);
  // Deletes the plain device preferences too.
  static void DeleteAll();

  // Replaces what is in memory with what was last saved, mends what the game never writes and asks for that to be
  // written, and has the device gather the store before each write.
  static void Load();
  // Has the device gather this store and the typed preference values before each write: Load does it too.
  static void Watch();
  // Asks the device for its one write at the end of this frame, which gathers everything as it stands then. The game
  // asks through SaveManager::RequestSave.
  static void Save();
  // Raised before the store goes into each write, for whoever holds values that it has not seen yet.
  static Event<>& BeforeSave();
  // Raised once everything is in the device for a write, just before it goes: what the write holds.
  static Event<>& Gathered();
  // The store as it stands; none when it was never loaded.
  static const Dictionary* Values();
  // Raised when an import replaces what is in memory, for whoever holds values read from it.
  static Event<>& Replaced();
  // For a getter that stored its default for a key that was absent: the next write holds it, but a kill before then
  // loses nothing, since the key reads as the same default again. So the check of unasked changes passes it by, while
  // it holds that value.
  static void TookDefault(std::string_view key);
  // Whether the key still holds the default that a getter took for it.
  static bool HoldsTakenDefault(std::string_view key);
  // In UTC.
  static DateTime GetTimeLastSaved();

  // True for a JSON object, which replaces what is in memory and is saved. An empty text or null empties the store;
  // anything else leaves it alone. The save tables read it afresh, but the running managers keep what they read
  // before, so the game must restart after it.
  static bool DeserialisePlayerPrefs(std::string_view input);
  static std::optional<Dictionary> DeserialiseToDictionary(std::string_view input);
  // Empty, or none, when the store was never loaded.
  static std::string SerialisePlayerPrefs();
  static std::optional<std::vector<std::uint8_t>> SerialisePlayerPrefsToData();
};

}  // namespace game
