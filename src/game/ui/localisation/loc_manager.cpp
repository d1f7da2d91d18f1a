// Keeps the current language and answers text look-ups in it.
#include "game/ui/localisation/loc_manager.h"

#include "engine/base/assets.h"
#include "engine/base/sequences.h"
#include "game/ui/localisation/localisation_overrides.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "platform/device.h"
#include "platform/services.h"

namespace game {

using namespace LocalisationOverrides;

// Loads the font overrides and the chosen language, and answers look-ups from one table shared by
// the whole run. Labels fetch their own text and font, so a change of language sets the current
// one first and then has the labels refresh. Choosing and saving are separate steps in LocManager;
// LocNotifier does both. A row's number is the value of its LocIDs member, and a cell is found by
// row and language.
void Read(const Data& data, TextMaterial& material) {
  data.Optional("outlineWidth", material.outlineWidth);
  data.Optional("shadowOffset", material.shadowOffset);
}

void Read(const Data& data, FontOverrideScriptable& fontOverride) {
  data.Required("font", fontOverride.font);
  data.Optional("fontSizePercentage", fontOverride.fontSizePercentage);
  // Falls back on the values just read, so this has to follow them.
  fontOverride.tmpFont = data.Get("tmpFont", fontOverride.font);
  fontOverride.tmpFontSizePercentage = data.Get("tmpFontSizePercentage", fontOverride.fontSizePercentage);
  data.Optional("normalMaterial", fontOverride.normalMaterial);
  data.Optional("strokedMaterial", fontOverride.strokedMaterial);
  data.Optional("underlinedMaterial", fontOverride.underlinedMaterial);
  // The sizes are factors despite their names: 1 keeps a label's size and 0.5 halves it.
  data.Check(fontOverride.fontSizePercentage > 0 && fontOverride.tmpFontSizePercentage > 0, "a size must be above 0");
}

void LocManager::Initialise() {
  LoadFontOverrides();

  const int stored = SaveSystem::GetInt(Configuration::SelectedLanguagePlayerPrefsKey, -1);
  // The default of -1 is no language, so a first start takes the device's, as does a stored number
  // outside the enum.
  currentLanguage_ = EnumFromInt<LocLanguages>(stored).value_or(GetInstalledLanguage());
}

const LocTable& LocManager::ShippedTable() {
  struct Shipped {
    std::optional<LocTable> table;
  };
  auto& shipped = RunState<Shipped>().table;
  // Parsed on the first call only; later calls return the same table, to which each manager keeps
  // a pointer.
  if (!shipped) {
    const std::string path = fmt::format("texts/{}.tsv", Configuration::LocCSVFileName);
    shipped.emplace(Assets::ReadText(path), fmt::format("assets/{}", path));
  }
  return *shipped;
}

void Read(const Data& data, FontOverrides& overrides) {
  for (const LocLanguages language : EnumValues<LocLanguages>()) {
    // The key is built from the enum's name, as in "Arabic_FontOverride". A language without one
    // keeps an empty entry.
    data.Optional(fmt::format("{}_FontOverride", EnumName(language)), overrides.byLanguage[language]);
  }
}

void LocManager::LoadFontOverrides() {
  fontOverrides_ = Assets::Load<FontOverrides>("texts/fonts.json").byLanguage;
  std::string missing;
  for (const LocLanguages language : EnumValues<LocLanguages>()) {
    // English is expected to do without an override.
    if (!fontOverrides_[language] && language != LocLanguages::English) {
      missing += fmt::format(", {}", EnumName(language));
    }
  }
  if (!missing.empty()) Debug::LogWarning("No FontOverride found for " + missing);
}

LocLanguages LocManager::GetInstalledLanguage() {
  const auto& device = platform::Service<platform::Device>();
  return LocLanguagesInfo::SystemLangToLocLang(device.language, device.country).value_or(LocLanguages::English);
}

void LocManager::SetLanguage(LocLanguages language) {
  SetCurrentLanguage(language);
  RefreshAllLocalizedText();
}

void LocManager::SaveLanguageSelection() const {
  SaveSystem::SetInt(Configuration::SelectedLanguagePlayerPrefsKey, static_cast<int>(currentLanguage_));
  SaveSystem::Save();
}

void LocManager::RefreshAllLocalizedText() {
  for (const auto& root : World::Current().Roots()) {
    // Labels under an inactive root are left out; they refresh when they are enabled.
    if (!root->ActiveInHierarchy()) continue;
    for (const auto& label : root->GetAllInChildren<UILocLabelBase>()) label->Refresh();
  }
}

bool LocManager::IsLanguageRightToLeft(LocLanguages language) {
  return ArrayContains(LocLanguagesInfo::RightToLeftLanguages, language);
}

std::string LocManager::Get(int csvLineNo) const {
  return IsValidCSVLineNo(csvLineNo) ? table_->Cell(csvLineNo, currentLanguage_) : std::string();
}

bool LocManager::Get(int csvLineNo, std::string& text) const {
  // The text is overwritten even when the result is false, and is then empty.
  text = Get(csvLineNo);
  return IsValidCSVLineNo(csvLineNo);
}

std::string LocManager::Get(LocIDs id, LocLanguages language) const {
  // Unlike the look-ups by row, this does not test the row first; Cell throws for one that the
  // table lacks.
  return table_->Cell(static_cast<int>(id), language);
}

std::string LocManager::Get(std::string_view locID, LocLanguages language) const {
  const auto id = ParseEnum<LocIDs>(locID);
  if (!id) throw std::invalid_argument(fmt::format("No text is named \"{}\"", locID));
  // None has no row, so it must be answered before the table is asked.
  return *id == LocIDs::None ? std::string() : Get(*id, language);
}

std::string LocManager::GetWithSubstrings(LocIDs id, std::span<const LocIDs> substrings) const {
  std::vector<std::string> texts;
  // Each inserted text is in the current language too; the first fills "[0]", the second "[1]".
  for (const LocIDs substring : substrings) texts.push_back(Get(substring));
  return Get(id, Substrings(std::move(texts)));
}

void LocNotifier::ChangeLanguage(bool increase) {
  ChangeLanguage(static_cast<int>(LocManager::Instance().CurrentLanguage()) + (increase ? 1 : -1));
}

void LocNotifier::ChangeLanguage(int language) {
  const auto all = EnumValues<LocLanguages>();
  LocManager::Instance().SetLanguage(
      EnumFromInt<LocLanguages>(language).value_or(language < 0 ? all.back() : all.front()));
  // Saves the manager's current language, so it has to follow SetLanguage.
  LocManager::Instance().SaveLanguageSelection();
}

}  // namespace game
