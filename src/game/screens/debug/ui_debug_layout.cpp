// The layout of the debug menu: a page of sections and the button that opens it. It is in English only.
#include "engine/canvas/text.h"
#include "engine/canvas/text_input.h"
#include "game/screens/debug/ui_debug.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

using namespace kit;
using Operation = void (UI_Debug::*)();

// Builds the debug menu out of small helpers that tie each control to a member of UI_Debug:
// commands call an operation, fields and readouts fill a reference, and toggles flip an object and
// then report it. The pages start hidden, and UI_Debug shows them through the areas bound here.
// BuildDebugPanel adds only the panel and the component; the widgets come later, when Start calls
// LayOut.
constexpr float kRowHeight = 110;

Widget Command(const std::string& text, Action action, Colour colour = theme::kSky) {
  return PushButton(text, Value(text), std::move(action), colour).Height(kRowHeight);
}

Widget Command(UI_Debug& menu, const std::string& text, Operation operation) {
  return Command(text, Bind(menu, operation));
}

// The fixed height keeps its place in the page while the text is still empty.
Widget Readout(Ref<Text>& label) { return Value({}, Type::Body).Height(60).Into(label); }

// The value and the hint fill the same area of the well. They are found again by name once the
// object is built, so the names given here must match those in the Find calls. The wire function
// runs last and receives an input that already has both labels.
Widget Field(std::string hint, std::function<void(TextInput&)> wire) {
  const auto label = [](std::string text) { return Value(std::move(text), Type::Body).Fill(Edges::All(16)); };
  return Well(theme::kSand, {label({}).Named("Value"), label(hint).Named("Hint").Tint(theme::kMuted)})
      .Named(hint)
      .Height(kRowHeight)
      .Solid()
      .Then([wire](SceneObject& object) {
        auto& field = object.Add<TextInput>();
        field.label = object.Find("Value")->Get<Text>();
        field.placeholder = object.Find("Hint")->Get<Text>();
        wire(field);
      });
}

// The target is captured by reference and set when the widget is built, so it must live until
// then, as a member of the menu does.
Widget Field(std::string hint, Ref<TextInput>& target) {
  return Field(std::move(hint), [&target](TextInput& field) { target = field; });
}

// The tick's own object holds the state. It is flipped before the changed operation runs, because
// that operation reads ActiveSelf and would otherwise store the old value. The starting state has
// to agree with the default of the flag behind it, as with applyNerfs_, which is true and starts
// ticked.
Widget Toggle(UI_Debug& menu, const std::string& text, Ref<SceneObject> UI_Debug::*tick, bool on, Operation changed) {
  const auto flip = [tick, changed](UI_Debug& owner) {
    (owner.*tick)->SetActive(!(owner.*tick)->ActiveSelf());
    (owner.*changed)();
  };
  Widget mark = Disc(theme::kGo, 50).At({1, 0.5f}, {-30, 6}).Into(menu.*tick);
  return Command(text, Bind(menu, flip)).With({on ? mark : mark.Hidden()});
}

// A button for each member.
template <NamedEnum E>
Widget Choice(UI_Debug& menu, void (UI_Debug::*select)(int)) {
  // Each button passes its member's number, which the select operation turns back into the enum:
  // for OpenType the three buttons send 0, 1 and 2.
  Widgets buttons;
  for (const E member : EnumValues<E>()) {
    buttons.push_back(Command(std::string(EnumName(member)), Bind(menu, select, static_cast<int>(member))).Grow());
  }
  return Row(buttons).Gap(8).Height(kRowHeight);
}

Widget Page(UI_Debug& menu, std::string title, Ref<SceneObject>& area, Operation close, Widgets content) {
  // Added to the content here, so that each page gets a close button with its own operation.
  content.push_back(Corner(CloseButton(Bind(menu, close))));
  return Dialog(Value(std::move(title), Type::Heading), std::move(content)).Gap(12).Into(area).Hidden();
}

// Serves both kinds of list button. The template holds only the recipe: each instance gets its own
// entry component, and the code that instantiates it then fills in the unit's id or the save.
template <class Entry>
Template ListButton(std::string name, Ref<Text> Entry::*label, void (Entry::*press)() const) {
  // Captures by value, since the recipe runs long after this call has returned.
  return {name, [=](SceneObject& root) {
            auto& entry = root.Add<Entry>();
            PushButton(name, Value().Into(entry.*label), Bind(entry, press)).Height(kRowHeight).BuildOn(root);
          }};
}

Widgets Pages(UI_Debug& menu) {
  using Menu = UI_Debug;
  // The level index has no reference in the menu. It reports each edit instead, so the number is
  // already stored when "Go" is pressed.
  const auto onLevelTyped = [&menu](TextInput& field) {
    field.onValueChanged.Subscribe(&menu, &Menu::InputFieldOnValueChanged);
  };
  return {
      Page(menu, "Debug", menu.mainArea, &Menu::ToggleDebug,
           {Command(menu, "Units", &Menu::OpenAnimals), Command(menu, "Levels", &Menu::OpenLevels),
            Command(menu, "Log", &Menu::OpenLogging), Command(menu, "Saves", &Menu::OpenSaves),
            Command(menu, "Time", &Menu::OpenTime), Command(menu, "Other", &Menu::OpenMisc),
            Command(menu, "Resets", &Menu::OpenAB)}),
      Page(menu, "Units", menu.animalAddingArea, &Menu::CloseAnimals,
           {Field("Rank", menu.rankInputField),
            ScrollList(Grid({380, kRowHeight}, 2).Gap(8).Into(menu.animalButtonsParents)).Height(900)}),
      Page(menu, "Levels", menu.levelSelectionArea, &Menu::CloseLevels,
           {Field("Level index", onLevelTyped), Command(menu, "Go", &Menu::ChangeLevel), Readout(menu.errorMessage),
            Field("Base", menu.randomLevelBase), Field("Range", menu.randomLevelRange),
            Command(menu, "Go nearby", &Menu::SetGetRandomLevelNearCurrent),
            Toggle(menu, "Apply nerfs", &Menu::applyNerfsToggle, true, &Menu::SetApplyNerfs),
            Toggle(menu, "Debug levels", &Menu::debugLevelsToggle, false, &Menu::SetUseDebugLevels)}),
      Page(menu, "Log", menu.loggingArea, &Menu::CloseLogging,
           {ScrollList(Column({Value({}, Type::Caption).Into(menu.log)})).Height(1000)}),
      Page(menu, "Saves", menu.savesArea, &Menu::CloseSaves,
           {Field("Saved values", menu.saveGameInputField).Height(400).Clip(),
            Command(menu, "Show", &Menu::OutputSaveFile), Command(menu, "Load", &Menu::InputSaveFile),
            Column().Gap(8).Into(menu.saveGameParent)}),
      Page(menu, "Time", menu.timeArea, &Menu::CloseTime,
           {Field("Speed", menu.timeInputField), Command(menu, "Set", &Menu::SetTime),
            Command(menu, "Reset", &Menu::ResetTime)}),
      Page(
          menu, "Other", menu.miscArea, &Menu::CloseMisc,
          {Command(menu, "Ad debugger", &Menu::OpenAdMediatiorDebug),
           Command(menu, "Is an ad ready?", &Menu::IsAdReady), Command(menu, "Super Ad Mode", &Menu::ToggleSuperAdMode),
           Readout(menu.SuperAdModeText), Choice<AdManager::AdSource>(menu, &Menu::AdSourceOnValueChanged),
           Readout(menu.currentAdSource), Choice<Menu::OpenType>(menu, &Menu::SetOpenType),
           Readout(menu.currentOpenType), Command(menu, "Count objects", &Menu::PrintAllObjectCounts)}),
      Page(menu, "Resets", menu.abArea, &Menu::CloseAB,
           {Command(menu, "Erase and skip the tutorial", &Menu::SetABTestingGroupsAndSkipFTUE),
            Command(menu, "Erase and quit", &Menu::SetABTestingGroupsAndReset)}),
  };
}

}  // namespace

void UI_Debug::LayOut() {
  // Both templates must be set before Start reaches WhenEnabled, which instantiates them.
  animalButtonPrefab = ListButton("Unit", &UI_DebugAnimalButton::animalName, &UI_DebugAnimalButton::AddToArmy);
  saveButtonPrefab = ListButton("Save", &UI_DebugSaveButton::saveName, &UI_DebugSaveButton::LoadSaveGame);
  // Mounted before the pages, so that it lies behind them.
  Mount(*this, {Dimmer().Into(background).Hidden()});
  Mount(*this, Pages(*this));
  // The icon ignores touches and leaves them to the tap area, which therefore still works with the
  // icon hidden. The level label is bound both as the text and as its container, so SetLevelId
  // shows the very object that it writes to.
  Mount(*this, {
                   Box({Icon("icons/bug", 100).Untouchable().Into(openButtonContent),
                        TapArea("Open", Bind(*this, &UI_Debug::ToggleDebug))})
                       .Size(120, 120)
                       .At({0, 0.8f})
                       .Into(openButtonParent),
                   Value().Size(300, 60).At({1, 0.8f}).Into(levelIdText).Into(levelIdContainer).Hidden(),
               });
}

void BuildDebugPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::Debug);
  panel.addToNavigationHistory = false;
  // No widgets are built here, because in the game the component removes itself as it is created.
  panel.Owner().Add<UI_Debug>();
}

}  // namespace game
