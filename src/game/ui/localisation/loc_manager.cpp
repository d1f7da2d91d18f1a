// Keeps the current language and answers text look-ups in it.
#include "game/ui/localisation/loc_manager.h"

#include "engine/base/assets.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace game {

void Read(const Data& data, FontOverrideScriptable& fontOverride) {
  data.Required("font", fontOverride.font);
  data.Optional("fontSizePercentage", fontOverride.fontSizePercentage);
  data.Check(fontOverride.fontSizePercentage > 0, "fontSizePercentage must be above 0");
}

void LocManager::Initialise() {
  LoadFontOverrides();
  const std::string path = fmt::format("texts/{}.tsv", LocCSVFileName);
  if (!Assets::Exists(path)) {
    throw AssetError(fmt::format("Could not open CSV file Resources/{}. Restore assets/{}.", LocCSVFileName, path));
  }
  table_ = LocTable(Assets::ReadText(path));

  const int stored = platform::Service<platform::Preferences>().GetInt(SelectedLanguagePlayerPrefsKey, -1);
  currentLanguage_ = EnumFromInt<LocLanguages>(stored).value_or(GetInstalledLanguage());
}

void LocManager::LoadFontOverrides() {
  const Data fonts = Assets::ReadData("texts/fonts.json");
  std::string missing;
  for (const LocLanguages language : EnumValues<LocLanguages>()) {
    fonts.Optional(fmt::format("{}_FontOverride", EnumName(language)), fontOverrides_[language]);
    if (!fontOverrides_[language] && language != LocLanguages::English) {
      missing += fmt::format(", {}", EnumName(language));
    }
  }
  if (!missing.empty()) Log::Warning("No FontOverride found for {}", missing);
}

LocLanguages LocManager::GetInstalledLanguage() {
  const auto& device = platform::Service<platform::Device>();
  return LocLanguagesInfo::SystemLangToLocLang(device.language, device.country).value_or(LocLanguages::English);
}

void LocManager::SetLanguage(LocLanguages language) {
  currentLanguage_ = language;
  RefreshAllLocalizedText();
}

void LocManager::SaveLanguageSelection() const {
  auto& preferences = platform::Service<platform::Preferences>();
  preferences.SetInt(SelectedLanguagePlayerPrefsKey, static_cast<int>(currentLanguage_));
  preferences.Flush();
}

void LocManager::RefreshAllLocalizedText() {
  for (const auto& root : World::Current().Roots()) {
    if (!root->ActiveInHierarchy()) continue;
    for (const auto& label : root->GetAllInChildren<UILocLabelBase>()) label->Refresh();
  }
}

bool LocManager::IsLanguageRightToLeft(LocLanguages language) {
  return std::ranges::count(LocLanguagesInfo::RightToLeftLanguages, language) > 0;
}

std::string LocManager::Get(int csvLineNo) const {
  return IsValidCSVLineNo(csvLineNo) ? table_.Cell(csvLineNo, currentLanguage_) : std::string();
}

std::string LocManager::Get(LocIDs id, LocLanguages language) const {
  return table_.Cell(static_cast<int>(id), language);
}

std::string LocManager::Get(std::string_view locID, LocLanguages language) const {
  const auto id = ParseEnum<LocIDs>(locID);
  if (!id) throw std::invalid_argument(fmt::format("No text is named \"{}\"", locID));
  return *id == LocIDs::None ? std::string() : Get(*id, language);
}

std::string LocManager::GetWithSubstrings(LocIDs id, std::span<const LocIDs> substrings) const {
  std::vector<std::string> texts;
  for (const LocIDs substring : substrings) texts.push_back(Get(substring));
  return Get(id, Substrings(std::move(texts)));
}

void LocNotifier::ChangeToNextLanguage() {
  ChangeLanguage(static_cast<int>(LocManager::Instance().CurrentLanguage()) + 1);
}

void LocNotifier::ChangeToPreviousLanguage() {
  ChangeLanguage(static_cast<int>(LocManager::Instance().CurrentLanguage()) - 1);
}

void LocNotifier::ChangeLanguage(int language) {
  const auto all = EnumValues<LocLanguages>();
  LocManager::Instance().SetLanguage(
      EnumFromInt<LocLanguages>(language).value_or(language < 0 ? all.back() : all.front()));
  LocManager::Instance().SaveLanguageSelection();
}

}  // namespace game
