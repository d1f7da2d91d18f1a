// All that the localisation code needs from the game around it: its names, somewhere to save, and the log.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "game/core/save/player_prefs_value_handler.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace game::LocalisationOverrides {

struct Configuration {
  static constexpr std::string_view SelectedLanguagePlayerPrefsKey = "CurrentLanguage";
  static constexpr std::string_view LocCSVFileName = "Loc_Strings";
};

// Plain device preferences, so that the language is known before the saved values are. One of another type is damage,
// as in the saved values.
class SaveSystem {
 public:
  static void Save() { Device().RequestWrite(); }
  static int GetInt(std::string_view key, int defaultValue) {
    return PlayerPrefsValueHandler::ReadInt(key, defaultValue);
  }
  static void SetInt(std::string_view key, int value) { Device().SetInt(key, value); }

 private:
  static platform::Preferences& Device() { return platform::Service<platform::Preferences>(); }
};

struct Debug {
  static void LogInfo(std::string_view message) { engine::Log::Info("{}", message); }
  static void LogWarning(std::string_view message) { engine::Log::Warning("{}", message); }
  static void LogError(std::string_view message) { engine::Log::Error("{}", message); }
  // Switched off in the finished game.
  static void Assert(bool /*condition*/, std::string_view /*message*/) {}
};

}  // namespace game::LocalisationOverrides
