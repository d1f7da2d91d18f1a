// The layout of the settings panel: its main page, the report form and the form's confirmation.
#include "engine/canvas/text_input.h"
#include "game/screens/menu/ui_settings.h"
#include "game/ui/kit/kit.h"
#include "game/ui/panels/panel_manager.h"

namespace game {
namespace {

using namespace kit;

// A large button whose icon is struck through while the feature is off.
Widget Switch(std::string name, PictureName icon, LocIDs label, Ref<SceneObject>& offMark, Action toggle) {
  // The red plate is inset by 6 on all sides, so it measures 158 by 18 within 170 by 30 and leaves
  // a dark rim. The values 15 and 9 are half of the two heights; change them along with the sizes.
  const Widget strike = Plate(theme::kInk, 15, {Plate(theme::kDanger, 9).Fill(Edges::All(6))}).Size(170, 30).Tilt(45);
  // offMark refers to the screen's own field, which Into fills, so that UI_Settings::UpdateInfo
  // can show and hide the strike. Passed by value, the field would stay unset.
  return Column({
                    IconButton(std::move(name), icon, std::move(toggle), theme::kSky, 190)
                        .With({Box({strike}).Fill({0, 0, 0, 16}).Into(offMark)}),
                    Label(label, Type::Caption).Height(52),
                })
      .Gap(8)
      .Grow();
}

Widget Entry(std::string name, PictureName icon, LocIDs label, Action action) {
  // The empty 76 on the right balances the icon on the left, which keeps the label in the middle
  // of the button.
  return PushButton(std::move(name), Row({Icon(icon, 76), Label(label).Grow(), Space(76)}), std::move(action),
                    theme::kSky)
      .Height(128);
}

// The version text starts empty and is written by UpdateInfo. The close action comes from the
// caller because the Android back button shares it.
Widget MainPage(UI_Settings& screen, const Action& close) {
  return Dialog(Label(LocIDs::Settings, Type::Heading),
                {
                    Row({
                            Switch("Sound", "icons/sound", LocIDs::Audio, screen.soundCheck,
                                   Bind(screen, &UI_Settings::ToggleSFX)),
                            Switch("Music", "icons/music", LocIDs::Music, screen.musicCheck,
                                   Bind(screen, &UI_Settings::ToggleMusic)),
                            Switch("Haptics", "icons/haptics", LocIDs::Haptics, screen.hapticsCheck,
                                   Bind(screen, &UI_Settings::ToggleHaptics)),
                        })
                        .On(Well())
                        .Pad({24, 36, 24, 20}),
                    Entry("Language", "icons/language", LocIDs::Current_Language_Name,
                          Bind(screen, &UI_Settings::ChangeLanguage)),
                    Entry("Restore", "icons/restore", LocIDs::Restore_Purchases,
                          Bind(screen, &UI_Settings::RestorePurchases))
                        .Into(screen.restorePurchasesButton),
                    Entry("Report", "icons/bug", LocIDs::MissingAnimals,
                          Bind(screen, &UI_Settings::ClickedMissingAnimalsButton)),
                    Entry("Credits", "icons/credits", LocIDs::Credits, Bind(screen, &UI_Settings::OpenCredits)),
                    Value({}, Type::Caption).Into(screen.versionText),
                    Corner(CloseButton(close)),
                })
      .Gap(theme::kGap)
      .Into(screen.settingsNavContainer);
}

Widget ReportPage(UI_Settings& screen) {
  const Widget input = Well(theme::kSand, {Value({}, Type::Body).Align(anchor::kTopLeft).Fill(Edges::All(28))})
                           .Named("Message")
                           .Height(320)
                           .Solid()
                           .Then([&screen](SceneObject& object) {
                             // The input is added to the built object, since its label is the text
                             // found among the children. ResetReportText uses both without a
                             // check, so they have to be set here. The placeholder isn't set,
                             // which ResetReportText allows for.
                             screen.missingAnimalsSubjectInputField = object.Add<TextInput>();
                             screen.missingAnimalsSubjectInputField->label = object.GetInChildren<Text>();
                             screen.missingAnimalsSubjectInputField->characterLimit = 200;
                           });
  // The corner button runs WhenEnabled instead of the close action: it leads back to the main page
  // and resets the message, while the panel stays open.
  return Dialog(Label(LocIDs::MissingAnimals, Type::Heading),
                {
                    Label(LocIDs::MissingAnimals_SubjectEntryDesc, Type::Body),
                    input,
                    Label(LocIDs::MissingAnimals_WhatWillHappenDesc, Type::Caption),
                    TextButton("Send", LocIDs::MissingAnimals_Send,
                               Bind(screen, &UI_Settings::SendMissingAnimalsSaveData), theme::kMuted)
                        .Width(440),
                    Corner(CloseButton(Bind(screen, &UI_Settings::WhenEnabled))).Named("Back"),
                })
      .Into(screen.missingAnimalsContainer);
}

// The Ok button hides this page and shows the main one but leaves the report form alone, so the
// form has to be hidden before this page appears.
Widget SentPage(UI_Settings& screen) {
  return Dialog({
                    Icon("icons/mail", 200),
                    Label(LocIDs::MissingAnimal_MessageSent, Type::Body),
                    TextButton("Ok", LocIDs::Confirm_Ok, Bind(screen, &UI_Settings::CloseMissingAnimalsSentContainer),
                               theme::kGo)
                        .Width(440),
                })
      .Into(screen.missingAnimalsSentContainer);
}

}  // namespace

void BuildSettingsPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::Settings);
  auto& screen = panel.Owner().Add<UI_Settings>();
  // Captures nothing, so the copies held by the button and the panel can outlive this function.
  // Android's back button closes the whole panel from any of its pages, also from the form.
  const Action close = [] { PanelManager::DisablePanel(PanelID::Settings); };
  panel.OnAndroidBackButton.Subscribe(close);

  // All three pages are built at once, even the hidden ones, because UI_Settings::WhenEnabled
  // switches each of them without a check. Their references must be set before UI_Settings::Start
  // runs.
  Mount(panel, {Dimmer(), MainPage(screen, close), ReportPage(screen).Hidden(), SentPage(screen).Hidden()});
}

}  // namespace game
