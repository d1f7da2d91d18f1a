// The settings panel: switches, language, purchases, credits and the report form.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "game/prelude.h"
#include "game/ui/localisation/loc_ids.h"

namespace game {

// A builder sets every reference but `restartButton`, which may be absent.
class UI_Settings : public Component {
 public:
  // Seconds between two reports.
  static constexpr double MissingAnimalsButtonCooldown = 600;

  // The three pages: the settings, the report form and its confirmation.
  Ref<SceneObject> settingsNavContainer, missingAnimalsContainer, missingAnimalsSentContainer;
  Ref<SceneObject> restorePurchasesButton, restartButton;
  // Each is shown while its feature is off.
  Ref<SceneObject> soundCheck, hapticsCheck, musicCheck;
  Ref<Text> versionText;
  Ref<TextInput> missingAnimalsSubjectInputField;
  LocIDs defaultTextLocID = LocIDs::Your_Message_Here;

  void ToggleHaptics();
  void ToggleSFX();
  void ToggleMusic();
  void ChangeLanguage();
  void RestorePurchases();
  void OpenCredits();
  void ClickedMissingAnimalsButton();
  // There is nobody to send a report to, so the form's button does nothing.
  void SendMissingAnimalsSaveData() {}
  void CloseMissingAnimalsSentContainer();
  bool IsSendCooldownOver();
  bool IsSendErrorReportTextValid() const;

  void WhenEnabled();
  void WhenDisabled();
  void UpdateInfo();

  void Start() override;

 private:
  void ResetReportText();

  std::string defaultText_;
  std::optional<DateTime> timeOfLastMissingAnimalsMessage_;
};

void BuildSettingsPanel(SceneObject& parent);

}  // namespace game
