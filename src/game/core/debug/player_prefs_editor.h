// Damages and restores a plain device preference, to try the game's repairs out.
#pragma once

#include "game/core/save/saved_keys.h"
#include "game/prelude.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace game {

// The saved-values store reads a plain preference only when it lacks that key itself.
class PlayerPrefsEditor : public Component {
 public:
  SavedStrings prefsName = SavedStrings::ArmyInventory;
  std::string newValue = "corrupt", cachedValue;
  SavedInts prefsIntName = SavedInts::AnimalUnlockFrontingID;
  int newIntValue = -200, cachedIntValue = 0;

  void EditPrefsString() {
    cachedValue = Device().GetString(EnumName(prefsName));
    Device().SetString(EnumName(prefsName), newValue);
  }
  void RestorPrefsString() const { Device().SetString(EnumName(prefsName), cachedValue); }
  void EditPrefsInt() {
    cachedIntValue = Device().GetInt(EnumName(prefsIntName));
    Device().SetInt(EnumName(prefsIntName), newIntValue);
  }
  void RestorPrefsSInt() const { Device().SetInt(EnumName(prefsIntName), cachedIntValue); }

 private:
  static platform::Preferences& Device() { return platform::Service<platform::Preferences>(); }
};

}  // namespace game
