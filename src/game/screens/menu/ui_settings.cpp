// The settings panel: switches, language, purchases, credits and the report form.
#include "game/screens/menu/ui_settings.h"

#include <charconv>

#include "engine/canvas/text.h"
#include "engine/canvas/text_input.h"
#include "game/core/current_bundle_version.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/online/remote/ab_testing_manager.h"
#include "game/progression/areas/menu_diorama.h"
#include "game/progression/store/store_manager.h"
#include "game/ui/localisation/loc_manager.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/popups/popup_manager.h"

namespace game {
namespace {

// Ten-millionths of a second since the start of year 1.
std::optional<DateTime> ParseTicks(std::string_view text) {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  // Ten million ticks make a second, so the report cooldown of 600 seconds is 6,000,000,000 ticks
  // and needs 64 bits.
  std::int64_t count = 0;
  // Text without a leading number, or with one too large for 64 bits, gives no time. Only the
  // error code is checked, so "123abc" counts as 123.
  if (std::from_chars(text.data(), text.data() + text.size(), count).ec != std::errc{}) return std::nullopt;
  return kMinDateTime + std::chrono::duration_cast<TimeSpan>(Ticks(count));
}

}  // namespace

void UI_Settings::Start() {
  if (restartButton) restartButton->SetActive(false);
  PanelManager::SubscribePreEnable(PanelID::Settings, Bind(*this, &UI_Settings::WhenEnabled));
  PanelManager::SubscribeOnDisable(PanelID::Settings, Bind(*this, &UI_Settings::WhenDisabled));
  // Sets up the pages and marks once directly, without waiting for the first pre-enable event.
  WhenEnabled();
}

// Also the action of the report form's corner button, so it must bring back the main page from any
// page and leave just that one visible. It drops whatever was typed in the form.
void UI_Settings::WhenEnabled() {
  if (MenuDiorama::activeInstance) MenuDiorama::activeInstance->DisableAudio();
  UpdateInfo();
  ResetReportText();
  settingsNavContainer->SetActive(true);
  missingAnimalsContainer->SetActive(false);
  missingAnimalsSentContainer->SetActive(false);
}

void UI_Settings::WhenDisabled() {
  if (MenuDiorama::activeInstance) MenuDiorama::activeInstance->CheckAudio();
}

void UI_Settings::UpdateInfo() {
  restorePurchasesButton->SetActive(true);
  // The marks strike a feature out, hence the negation: with sound off, CanPlayAudio is false and
  // soundCheck is shown.
  hapticsCheck->SetActive(!MasterManager::CanPlayHaptics());
  soundCheck->SetActive(!MasterManager::CanPlayAudio());
  musicCheck->SetActive(!MasterManager::CanPlayMusic());
  versionText->text = fmt::format("v{} ({})({}{}{})", CurrentBundleVersion::Version, CurrentBundleVersion::BuildDate,
                                  EnumName(ABTestingManager::CurrentLevelDifficultyControlGroup()),
                                  EnumName(ABTestingManager::CurrentOfferwallControlGroup()),
                                  EnumName(ABTestingManager::CurrentChallengeSystemControlGroup()));
}

void UI_Settings::ToggleHaptics() {
  MasterManager::ToggleHaptics();
  // Has to follow the toggle, because UpdateInfo reads the new state.
  UpdateInfo();
}

void UI_Settings::ToggleSFX() {
  MasterManager::ToggleSound();
  UpdateInfo();
}

void UI_Settings::ToggleMusic() {
  MasterManager::ToggleMusic();
  UpdateInfo();
  if (!MasterManager::CanPlayMusic() && !Audio::IsPlaying("MUSIC_MainMenu")) Audio::Play("MUSIC_MainMenu");
}

void UI_Settings::ChangeLanguage() {
  // The report form's text isn't touched here; ResetReportText fetches it in the new language when
  // the form or the panel is next opened.
  LocNotifier::ChangeToNextLanguage();
  Log::Info("Changed language to: {}", EnumName(LocManager::Instance().CurrentLanguage()));
}

void UI_Settings::RestorePurchases() {
  StoreManager::Instance().RestorePurchases(Bind(*this, &UI_Settings::UpdateInfo));
}

void UI_Settings::OpenCredits() {
  PopupManager::ShowOrEnqueuePopup(
      {.popupID = PopupIDs::Credits, .titleLocID = LocIDs::Credits, .bodyLocID = LocIDs::Credits}, true);
}

void UI_Settings::ResetReportText() {
  const LocManager& loc = LocManager::Instance();
  TextStyle& style = missingAnimalsSubjectInputField->label->style;
  style.language = LocLanguagesInfo::Tag(loc.CurrentLanguage());
  style.rightToLeft = loc.IsLanguageRightToLeft();
  style.alignment.x = style.rightToLeft ? 1 : 0;
  // Kept to compare with later. The field and defaultText_ must change together, or an untouched
  // text in the former language would pass as a message.
  defaultText_ = loc.Get(defaultTextLocID);
  missingAnimalsSubjectInputField->SetValue(defaultText_);
  if (const auto& placeholder = missingAnimalsSubjectInputField->placeholder) placeholder->text = defaultText_;
}

void UI_Settings::ClickedMissingAnimalsButton() {
  ResetReportText();
  settingsNavContainer->SetActive(false);
  missingAnimalsContainer->SetActive(true);
}

void UI_Settings::CloseMissingAnimalsSentContainer() {
  missingAnimalsSentContainer->SetActive(false);
  settingsNavContainer->SetActive(true);
}

bool UI_Settings::IsSendErrorReportTextValid() const {
  const std::string& text = missingAnimalsSubjectInputField->Value();
  // The comparison is exact, so the default text with one letter added is valid.
  return !text.empty() && text != defaultText_;
}

bool UI_Settings::IsSendCooldownOver() {
  // Reads the saved time until one is found and then keeps it. Without a readable time the
  // cooldown counts as over.
  if (!timeOfLastMissingAnimalsMessage_) {
    timeOfLastMissingAnimalsMessage_ = ParseTicks(ExtendedPlayerPrefs::GetString(Global::TimeOfLastBugReportPrefKey));
  }
  // The comparison is strict: after a report at 12:00:00 this is false up to and including
  // 12:10:00, and true from then on.
  return !timeOfLastMissingAnimalsMessage_ ||
         *timeOfLastMissingAnimalsMessage_ + FromSeconds(MissingAnimalsButtonCooldown) < Clock::UtcNow();
}

}  // namespace game
