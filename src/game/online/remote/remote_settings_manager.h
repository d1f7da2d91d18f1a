// Every value that operators can change remotely, each with a built-in default.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "game/prelude.h"

namespace game {

// Lives on the loading scene and stays for the whole run. An unknown key logs an error and gives a neutral value.
class RemoteSettingsManager : public Component {
 public:
  static Ref<RemoteSettingsManager> Instance() { return instance_; }

  static bool GetBool(std::string_view key);
  static int GetInt(std::string_view key);
  static float GetFloat(std::string_view key);
  static std::string GetString(std::string_view key);
  // In universal time, from a text such as "11/30/2020 12:00:00 AM". Now, when the text is no date.
  static DateTime GetDateTime(std::string_view key);

  // One element of a comma list.
  static int GetCompositeInt(std::string_view key, int index);
  static bool GetCompositeBool(std::string_view key, int index);
  // The whole list, with flags as 0 and 1.
  static std::optional<std::vector<int>> GetCompositeValues(std::string_view key);

  // For prices and amounts: a negative remote value leaves the designer's in force.
  static int GetOverride(std::string_view key, int designed);
  // The same for an amount whose only other source is the built-in default.
  static int GetAmount(std::string_view key);
  static int GetCompositeOverride(std::string_view key, int index, int designed);

  // Whether a comma list of country codes names that country. No list names an unknown one.
  static bool ListsCountry(std::string_view list, std::string_view country);

  static void UpdateSettings();
  // Every key with its value, one a line.
  static void LogValues();

  void OnCreate() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void RemoteSettingsCompleted(bool wasUpdatedFromServer, bool settingsChanged, int serverResponse);
  void RemoteSettingsUpdated();

  static inline Ref<RemoteSettingsManager> instance_;
};

}  // namespace game
