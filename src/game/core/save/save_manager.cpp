// The save tables.
#include "game/core/save/save_manager.h"

#include "game/core/save/extended_player_prefs.h"
#include "game/ui/popups/popup_manager.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace game {
namespace {

// For the whole run, so that a scene started while saves fail does not tell it twice.
struct SaveTrouble {
  bool failed = false;
};

platform::Preferences& Device() { return platform::Service<platform::Preferences>(); }

}  // namespace

void SaveManager::OnCreate() {
  ExtendedPlayerPrefs::BeforeSave().Subscribe(this, &SaveManager::CopyTablesToStore);
  ExtendedPlayerPrefs::Replaced().Subscribe(this, &SaveManager::Initialise);
}

// What the tables took since the last gather, as the quit unloads everything among others, would go with them.
void SaveManager::OnDestroy() { CopyTablesToStore(); }

void SaveManager::Update() {
  const bool failed = Device().WriteFailed();
  if (failed == std::exchange(RunState<SaveTrouble>().failed, failed)) return;
  if (failed) {
    ShowSaveFailed();
  } else {
    // Whether it is up or still waits its turn: the news is out of date.
    PopupManager::CancelPopup(PopupIDs::SaveFailed);
  }
}

void SaveManager::OnApplicationQuit() { SaveAndWait(); }

bool SaveManager::SavesFail() { return Device().WriteFailed(); }

// An alert: it opens at once over whatever is open, so that no purchase is made without it in view.
void SaveManager::ShowSaveFailed(LocIDs body) {
  PopupManager::ShowOrEnqueuePopup(
      {.popupID = PopupIDs::SaveFailed, .titleLocID = LocIDs::Save_Failed_Title, .bodyLocID = body},
      /*allowDuplicate=*/true);
}

void SaveManager::Initialise() {
  runtimeInts_ = {};
  runtimeStrings_ = {};
  LoadAllData();
}

// The store has mended what the game never writes; what it could not stays absent, so that its owner's default
// applies.
void SaveManager::LoadAllData() {
  for (const SavedInts id : EnumValues<SavedInts>()) {
    if (const auto value = ExtendedPlayerPrefs::FindInt(EnumName(id))) runtimeInts_[id] = value;
  }
  for (const SavedStrings id : EnumValues<SavedStrings>()) {
    if (auto value = ExtendedPlayerPrefs::FindString(EnumName(id))) runtimeStrings_[id] = std::move(value);
  }
}

int SaveManager::GetInt(SavedInts id, int defaultValue) {
  if (!runtimeInts_[id]) {
    SetInt(id, defaultValue);
    SaveIndividualIntsToPrefs(id);
    ExtendedPlayerPrefs::TookDefault(EnumName(id));
  }
  return *runtimeInts_[id];
}

std::string SaveManager::GetString(SavedStrings id, std::string_view defaultValue) {
  if (!runtimeStrings_[id]) {
    SetString(id, std::string(defaultValue));
    SaveIndividualStringToPrefs(id);
    ExtendedPlayerPrefs::TookDefault(EnumName(id));
  }
  return *runtimeStrings_[id];
}

void SaveManager::SetInt(SavedInts id, int value, bool requestSave) {
  runtimeInts_[id] = value;
  if (!requestSave) return;
  SaveIndividualIntsToPrefs(id);
  RequestSave();
}

void SaveManager::SetString(SavedStrings id, std::string value, bool requestSave) {
  runtimeStrings_[id] = std::move(value);
  if (!requestSave) return;
  SaveIndividualStringToPrefs(id);
  RequestSave();
}

void SaveManager::SaveIndividualIntsToPrefs(SavedInts parameter) {
  if (const auto& value = runtimeInts_[parameter]) ExtendedPlayerPrefs::SetInt(EnumName(parameter), *value);
}

void SaveManager::SaveIndividualStringToPrefs(SavedStrings parameter) {
  if (const auto& value = runtimeStrings_[parameter]) ExtendedPlayerPrefs::SetString(EnumName(parameter), *value);
}

void SaveManager::RequestSave() { ExtendedPlayerPrefs::Save(); }

// The store asks for the tables itself, through BeforeSave.
bool SaveManager::SaveAndWait() {
  ExtendedPlayerPrefs::Watch();
  return Device().Flush();
}

void SaveManager::KeepAsFound(SavedStrings key) {
  platform::Service<platform::Preferences>().KeepAside(
      fmt::format("{}.{}", ExtendedPlayerPrefs::SavedValueKey, EnumName(key)));
}

void SaveManager::CopyTablesToStore() {
  for (const SavedInts id : EnumValues<SavedInts>()) SaveIndividualIntsToPrefs(id);
  for (const SavedStrings id : EnumValues<SavedStrings>()) SaveIndividualStringToPrefs(id);
}

}  // namespace game
