// The tables in which the managers keep their saved state, and the codecs for what is saved as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "game/core/execution_order.h"
#include "game/core/save/saved_keys.h"
#include "game/prelude.h"
#include "game/ui/localisation/loc_ids.h"

namespace game {

class ArmyTable;
struct Mission;
struct UnitLoccationContainer;

class SaveManager : public Component {
 public:
  // Builds the tables afresh from the saved-values store.
  void Initialise();
  void LoadAllData();

  // An absent key takes the default, and keeps it, so that the next write holds it too. That asks for no write: it is
  // no change of the player's, and a kill before the write leaves the key to read as the same default again.
  int GetInt(SavedInts id, int defaultValue = 0);
  std::string GetString(SavedStrings id, std::string_view defaultValue = {});
  // Copies the value into the saved-values store too, and asks for a save (RequestSave).
  void SetInt(SavedInts id, int value);
  void SetString(SavedStrings id, std::string value);
  // A missing or damaged time reads as the earliest there is, so its timer has run out.
  DateTime GetTime(SavedStrings id) { return ParseDateTime(GetString(id)).value_or(kMinDateTime); }
  void SetTime(SavedStrings id, DateTime time) { SetString(id, FormatDateTime(time)); }
  // Only the table takes the value, and the next write gathers it: no save is asked for. Only for a change that is no
  // change of the player's, such as a getter's default; anywhere else, where the rules are checked, a change left
  // unasked by the end of its frame is a fault.
  void SetIntUnsaved(SavedInts id, int value) { runtimeInts_[id] = value; }
  void SetStringUnsaved(SavedStrings id, std::string value) { runtimeStrings_[id] = std::move(value); }
  void SaveIndividualIntsToPrefs(SavedInts parameter);
  void SaveIndividualStringToPrefs(SavedStrings parameter);
  // How the game saves in play, through the device's one request: everything goes in one write at the end of this
  // frame, once the change in hand is whole, and reaches the disk within a second. Ask after every change a player
  // would hate to lose: many requests cost one write.
  void RequestSave();
  // For the moments after which no frame may come, the quit and the loss of focus: writes everything to the disk now,
  // and waits for it. Tells whether it got there. Before the tables are made, there are only the device's own keys.
  static bool SaveAndWait();
  // Whether the last write failed. While it has, nothing that costs real money may begin: its record could be lost,
  // and with it what was paid for.
  static bool SavesFail();
  // Over whatever is open, or with this text in place of what it says already.
  static void ShowSaveFailed(LocIDs body = LocIDs::Save_Failed_Body);

  // The codecs. Their writers ask for a save; the army's and the formation's validate both ways.

  std::vector<int> LoadAnimalsArray(SavedStrings toLoad) const;
  void SaveAnimalsArray(const std::vector<int>& animals, SavedStrings saveAs);
  // None when there is no saved set, or it is damaged.
  std::optional<std::vector<Mission>> LoadDailyMissions() const;
  void SaveDailyMissions(const std::vector<Mission>& dailyMissions);
  ArmyTable LoadTroopInventory();
  void SaveArmyValues(ArmyTable& army);
  std::vector<UnitLoccationContainer> LoadCurrentFormation();
  void SaveCurrentFormation(std::vector<UnitLoccationContainer>& formation);

  // Whether each codec's reader finds in a text something that the game writes (save/saved_value_rules.h).
  static bool ArmyTextReads(std::string_view text);
  static bool FormationTextReads(std::string_view text);
  static bool MissionsTextReads(std::string_view text);
  static bool KindsTextReads(std::string_view text);

  // These repair in place, queue compensation for any damage, and answer true when there was none. `sendAnalytic` is
  // for what the save held: a repair of it that changes what the player owns keeps the save aside as it was found.
  bool ValidateArmy(ArmyTable& army, bool sendAnalytic);
  bool ValidateFormation(std::vector<UnitLoccationContainer>& formation, bool sendAnalytic);

  void OnCreate() override;
  void OnDestroy() override;
  // Tells the player each time saves stop reaching the disk, and takes the news away once they reach it again.
  void Update() override;
  int ExecutionOrder() const override { return execution_order::kSaveManager; }
  void OnApplicationQuit() override;

 private:
  void CopyTablesToStore();
  // For a saved text whose repair lost something of what the player owns: the save is kept aside as it was found, as
  // an unreadable value is, so that what was lost can still be had.
  static void KeepAsFound(SavedStrings key);

  EnumArray<SavedInts, std::optional<int>> runtimeInts_;
  EnumArray<SavedStrings, std::optional<std::string>> runtimeStrings_;
};

}  // namespace game
