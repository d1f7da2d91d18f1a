// What the debug menu's controls do.
#include "game/screens/debug/ui_debug.h"

#include "engine/base/strings.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_input.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/world.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/progression/areas/area_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/ui/localisation/loc_manager.h"
#include "game/ui/panels/panel_manager.h"

namespace game {
namespace {

// Carries out the debug menu's commands: adding units, loading and printing saves, changing level
// or battle speed, and switching ad settings. Number fields fall back to a default or to the last
// good value, and selections are clamped to their enum. The static functions also work without a
// menu, so they test the instance or use state kept outside it. In Start, LayOut has to come
// first, because the later calls use the widgets and templates that it sets.
constexpr int kDefaultLevelRange = 10;

// In the order of OpenType's members, since SetOpenType looks the text up by member.
constexpr EnumArray<UI_Debug::OpenType, std::string_view> kOpenTypeTexts{"Button is visible", "Button is hidden",
                                                                         "Touch/hold for 1s in top 25% of screen"};

// Kept outside the component, so that BattleSpeed has an answer when there is no menu.
struct DebugState {
  float battleSpeed = 1;
};

// Empty or unreadable text counts as 0, so callers must accept 0 or clamp it.
int WholeNumber(const TextInput& field) { return ParseInt(field.Value()).value_or(0); }

template <NamedEnum E>
E Selected(int selection) {
  // With three members, -1 becomes 0 and 7 becomes 2, so the cast yields a declared member.
  return static_cast<E>(std::clamp(selection, 0, kEnumCount<E> - 1));
}

void SetBattleSpeed(float speed) {
  // Time cannot run backwards.
  RunState<DebugState>().battleSpeed = std::max(0.f, speed);
  // Outside a battle the speed is only stored and the time scale stays as it was.
  if (MasterManager::BattleManager().BattleInProgress()) Time::SetScale(UI_Debug::BattleSpeed());
}

}  // namespace

void UI_DebugAnimalButton::AddToArmy() const {
  // The rank is read at the press, so editing the field also affects buttons that already exist.
  MasterManager::ArmyManager().AddToArmy(animalID, UI_Debug::GetCurrentRank(), false, true, true);
}

void UI_DebugSaveButton::LoadSaveGame() const {
  ExtendedPlayerPrefs::DeserialisePlayerPrefs(saveFile.text);
  Log::Info("Loading Save Game {}", saveFile.name);
  MasterManager::Instance()->RestartGame();
}

// Disabled too, or it would start in the frame that it has left.
void UI_Debug::OnCreate() {
  SetEnabled(false);
  Destroy();
}

void UI_Debug::Start() {
  LayOut();
  Owner().SetActive(false);
  PanelManager::SubscribePreEnable(PanelID::Debug, Bind(*this, &UI_Debug::WhenEnabled));
  WhenEnabled();
  // The readouts are laid out empty; these three calls give them their first text, with 0 picking
  // the first member of each enum.
  ShowSuperAdMode();
  AdSourceOnValueChanged(0);
  SetOpenType(0);
}

void UI_Debug::WhenEnabled() {
  SpawnAnimals();
  SetSaveGames();
}

void UI_Debug::WriteLog(const std::string& text) {
  Log::Info("{}", text);
  // Newest first: after "a" and then "b", the label starts with "b", a blank line and "a".
  if (instance && instance->log) instance->log->text.insert(0, text + "\n\n");
}

int UI_Debug::GetCurrentRank() {
  if (!instance || !instance->rankInputField) return 1;
  // An empty field parses as 0 and is raised to 1; a number above the maximum rank is lowered to
  // it.
  return std::clamp(WholeNumber(*instance->rankInputField), 1, Global::maxRank);
}

float UI_Debug::BattleSpeed() { return RunState<DebugState>().battleSpeed; }

// Within a section the main page is already hidden, so this closes the section and returns to the
// main page. From the main page it closes the menu, and the background follows.
void UI_Debug::ToggleDebug() {
  for (const auto& area : {animalAddingArea, levelSelectionArea, loggingArea, savesArea, timeArea, miscArea, abArea}) {
    area->SetActive(false);
  }
  mainArea->SetActive(!mainArea->ActiveSelf());
  background->SetActive(mainArea->ActiveSelf());
}

void UI_Debug::ShowSection(SceneObject& section, bool shown) {
  mainArea->SetActive(!shown);
  section.SetActive(shown);
}

// HiddenButton hides only the icon and leaves the tap area working, while TouchHold switches off
// the whole button.
void UI_Debug::SetOpenType(int selection) {
  const auto openType = Selected<OpenType>(selection);
  openButtonParent->SetActive(openType != OpenType::TouchHold);
  openButtonContent->SetActive(openType == OpenType::Button);
  currentOpenType->text = kOpenTypeTexts[openType];
}

void UI_Debug::SpawnAnimals() {
  for (const AnimalUnit& unit : MasterManager::AnimalsContainer().AllAnimals()) {
    auto& button = *Instantiate(animalButtonPrefab, animalButtonsParents).Get<UI_DebugAnimalButton>();
    button.animalID = unit.id;
    // Asks for English whatever language the game is in, to match the rest of the menu.
    button.animalName->text = LocManager::Instance().Get(unit.animalName, LocLanguages::English);
  }
}

void UI_Debug::SetSaveGames() {
  for (const TestSaveGame& save : testSaveGames) {
    auto& button = *Instantiate(saveButtonPrefab, saveGameParent).Get<UI_DebugSaveButton>();
    button.saveFile = save;
    button.saveName->text = "Load file " + save.name;
  }
}

void UI_Debug::OutputSaveFile() {
  ExtendedPlayerPrefs::Load();
  saveGameInputField->SetValue(ExtendedPlayerPrefs::SerialisePlayerPrefs());
}

void UI_Debug::InputSaveFile() {
  // Text that cannot be read ends here, without a restart.
  if (!ExtendedPlayerPrefs::DeserialisePlayerPrefs(saveGameInputField->Value())) {
    return Log::Info("[UI_Debug] Failed to load in input save file");
  }
  Log::Info("[UI_Debug] Loaded in input save file");
  MasterManager::Instance()->RestartGame();
}

void UI_Debug::SetABTestingGroupsAndSkipFTUE() {
  // Erasing comes first, so that it cannot undo what SkipAllFTUE sets, and the managers initialise
  // after both.
  ExtendedPlayerPrefs::DeleteAll();
  Global::SkipAllFTUE();
  MasterManager::Instance()->InitialiseManagers();
}

void UI_Debug::SetABTestingGroupsAndReset() {
  ExtendedPlayerPrefs::DeleteAll();
  PanelManager::DisablePanel(PanelID::MainMenu);
  MasterManager::Instance()->InitialiseManagers();
  World::Current().RequestQuit();
}

void UI_Debug::SetLevelId(int levelId) {
  levelIdContainer->SetActive(true);
  // Pads to two digits: 7 gives "Level 07" and 123 gives "Level 123".
  levelIdText->text = fmt::format("Level {:02}", levelId);
}

void UI_Debug::InputFieldOnValueChanged(const std::string& text) {
  levelNumberInt_ = ParseInt(text).value_or(levelNumberInt_);
}

void UI_Debug::ChangeLevel() {
  if (MasterManager::AreaManager().CurrentMenuArea() == MenuAreas::GameArea) {
    errorMessage->text = "Can't change level while in the battle area.";
  } else {
    MasterManager::LevelManager().SetCurrentLevel(levelNumberInt_);
  }
}

void UI_Debug::SetGetRandomLevelNearCurrent() {
  LevelManager& levels = MasterManager::LevelManager();
  // The base is written into the field, so further presses stay around that level instead of
  // drifting with each jump.
  if (randomLevelBase->Value().empty()) randomLevelBase->SetValue(std::to_string(levels.CurrentCampaignLevelIndex()));
  // Only an empty field means the default of 10; text that is no number gives a range of 0, which
  // leaves the base itself.
  const int range = randomLevelRange->Value().empty() ? kDefaultLevelRange : WholeNumber(*randomLevelRange);
  // Base 50 and range 10 give a level between 40 and 60. Huge typed numbers stop at the limits of
  // int instead of overflowing, and the clamp below then brings them into the playable levels.
  const int target = SaturatingAdd(WholeNumber(*randomLevelBase), Random().Range(SaturatingMultiply(range, -1), range));
  levels.SetCurrentLevel(std::clamp(target, Global::PostFTUELevelId, Global::MaxLevelId));
}

// Text that is no number gives speed 0, which halts a battle in progress.
void UI_Debug::SetTime() { SetBattleSpeed(ParseFloat(timeInputField->Value()).value_or(0)); }

void UI_Debug::ResetTime() { SetBattleSpeed(1); }

void UI_Debug::OpenAdMediatiorDebug() {
  AdManager::ShowAdDebugger();
  Log::Info("[UI_Debug] Showing ad debugger");
}

void UI_Debug::ToggleSuperAdMode() {
  AdManager::SetIgnoreAdStops(!AdManager::IgnoreAdStops());
  ShowSuperAdMode();
  Log::Info("[UI_Debug] Showing ad debugger");
}

void UI_Debug::ShowSuperAdMode() {
  SuperAdModeText->text = fmt::format("Super Ad Mode:{}", FlagText(AdManager::IgnoreAdStops()));
}

void UI_Debug::IsAdReady() { Log::Info("Ad Available: {0}", FlagText(AdManager::RewardedAdAvailable())); }

void UI_Debug::AdSourceOnValueChanged(int selection) {
  adSource_ = Selected<AdManager::AdSource>(selection);
  currentAdSource->text = EnumName(adSource_);
}

// A line each, since the log writes a line break within a message out as "\n".
void UI_Debug::PrintAllObjectCounts() {
  for (const std::string_view name : {"UIContainer", "AnimalPool", "ProjectilePool", "FXMaster"}) {
    // Goes through all the roots, so a name found under two of them prints two lines and a name
    // found nowhere prints none.
    for (const auto& root : World::Current().Roots()) {
      if (const auto found = FindChildRecursive(*root, name)) Log::Error("{}: {}", name, ChildrenDeep(*found).size());
    }
  }
}

}  // namespace game
