// The developers' menu. In the game it removes itself as it is created, so only its static operations ever run.
#pragma once

#include "game/online/ads/ad_manager.h"
#include "game/prelude.h"

namespace game {

// The text of a saved-values store.
struct TestSaveGame {
  std::string name, text;
};

class UI_DebugAnimalButton : public Component {
 public:
  Ref<Text> animalName;
  int animalID = 0;

  void AddToArmy() const;
};

class UI_DebugSaveButton : public Component {
 public:
  Ref<Text> saveName;
  TestSaveGame saveFile;

  void LoadSaveGame() const;
};

class UI_Debug : public Component {
 public:
  NAMED_MEMBER_ENUM(OpenType, Button, HiddenButton, TouchHold)

  // The game never sets it.
  static inline Ref<UI_Debug> instance;

  Ref<SceneObject> mainArea, background, openButtonParent, openButtonContent, levelIdContainer;
  Ref<SceneObject> animalAddingArea, levelSelectionArea, loggingArea, savesArea, timeArea, miscArea, abArea;
  Ref<SceneObject> animalButtonsParents, saveGameParent;
  Template animalButtonPrefab, saveButtonPrefab;
  Ref<Text> errorMessage, log, currentAdSource, currentOpenType, SuperAdModeText, levelIdText;
  Ref<TextInput> rankInputField, timeInputField, saveGameInputField, randomLevelBase, randomLevelRange;
  // Ticks: a toggle is on while its object is.
  Ref<SceneObject> applyNerfsToggle, debugLevelsToggle;
  std::vector<TestSaveGame> testSaveGames;

  // Writes the log, and the top of the menu's own if there is a menu.
  template <class... Args>
  static void DebugLog(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(fmt::format(format, std::forward<Args>(args)...));
  }
  static AdManager::AdSource GetAdSource() { return instance ? instance->adSource_ : AdManager::AdSource::All; }
  static int GetCurrentRank();
  static bool ApplyNerfs() { return !instance || instance->applyNerfs_; }
  static bool UseDebugLevels() { return instance && instance->useDebugLevels_; }
  static float BattleSpeed();

  // Sections.

  void ToggleDebug();
  void OpenAnimals() { ShowSection(*animalAddingArea, true); }
  void OpenLevels() { ShowSection(*levelSelectionArea, true); }
  void OpenLogging() { ShowSection(*loggingArea, true); }
  void OpenSaves() { ShowSection(*savesArea, true); }
  void OpenTime() { ShowSection(*timeArea, true); }
  void OpenMisc() { ShowSection(*miscArea, true); }
  void OpenAB() { ShowSection(*abArea, true); }
  void CloseAnimals() { ShowSection(*animalAddingArea, false); }
  void CloseLevels() { ShowSection(*levelSelectionArea, false); }
  void CloseLogging() { ShowSection(*loggingArea, false); }
  void CloseSaves() { ShowSection(*savesArea, false); }
  void CloseTime() { ShowSection(*timeArea, false); }
  void CloseMisc() { ShowSection(*miscArea, false); }
  void CloseAB() { ShowSection(*abArea, false); }
  void SetOpenType(int selection);

  // Units and saves. Each of the first two adds a further set of buttons.

  void SpawnAnimals();
  void SetSaveGames();
  void OutputSaveFile();
  void InputSaveFile();
  void SetABTestingGroupsAndSkipFTUE();
  void SetABTestingGroupsAndReset();
  // Switched off.
  void SetABTestingGroups() {}
  void UnlockAllAnimals() {}

  // Levels and time.

  void SetLevelId(int levelId);
  // A text that is no whole number leaves the last one.
  void InputFieldOnValueChanged(const std::string& text);
  void ChangeLevel();
  void SetGetRandomLevelNearCurrent();
  void SetTime();
  void ResetTime();
  void SetApplyNerfs() { applyNerfs_ = applyNerfsToggle->ActiveSelf(); }
  void SetUseDebugLevels() { useDebugLevels_ = debugLevelsToggle->ActiveSelf(); }

  // Ads and counts.

  void OpenAdMediatiorDebug();
  void ToggleSuperAdMode();
  void IsAdReady();
  void AdSourceOnValueChanged(int selection);
  void PrintAllObjectCounts();

  void OnCreate() override;
  void Start() override;

 private:
  static void WriteLog(const std::string& text);
  // At its start, so that the game never pays for the widgets.
  void LayOut();
  void WhenEnabled();
  void ShowSection(SceneObject& section, bool shown);
  void ShowSuperAdMode();

  AdManager::AdSource adSource_ = AdManager::AdSource::All;
  int levelNumberInt_ = 0;
  bool applyNerfs_ = true, useDebugLevels_ = false;
};

void BuildDebugPanel(SceneObject& parent);

}  // namespace game
