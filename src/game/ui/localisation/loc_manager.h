// Keeps the current language and answers text look-ups in it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/core/execution_order.h"
#include "game/core/manager_base.h"
#include "game/ui/localisation/loc_ids.h"
#include "game/ui/localisation/loc_languages.h"
#include "game/ui/localisation/loc_table.h"
#include "game/ui/localisation/substrings.h"

namespace game {

// What a language changes about its labels' type: "<language>_FontOverride" in assets/texts/fonts.json.
struct FontOverrideScriptable {
  std::string font;
  float fontSizePercentage = 1;
};
void Read(const Data& data, FontOverrideScriptable& fontOverride);

// Every scene that shows text has one; add it before any label.
class LocManager : public ManagerBase<LocManager> {
 public:
  static constexpr std::string_view SelectedLanguagePlayerPrefsKey = "CurrentLanguage";
  static constexpr std::string_view LocCSVFileName = "Loc_Strings";

  LocLanguages CurrentLanguage() const { return currentLanguage_; }
  // Refreshes every label on an active object.
  void SetLanguage(LocLanguages language);
  void SaveLanguageSelection() const;
  static LocLanguages GetInstalledLanguage();
  static void RefreshAllLocalizedText();

  bool IsLanguageRightToLeft() const { return IsLanguageRightToLeft(currentLanguage_); }
  static bool IsLanguageRightToLeft(LocLanguages language);
  // None when the current language keeps the labels' own type.
  const std::optional<FontOverrideScriptable>& GetOverrideFont() const { return fontOverrides_[currentLanguage_]; }
  // The family alone; empty without an override.
  std::string GetLanguageOverrideFont() const { return GetOverrideFont() ? GetOverrideFont()->font : std::string(); }

  bool IsValidCSVLineNo(int csvLineNo) const { return table_.HasRow(csvLineNo); }
  // Empty for a row that the table lacks.
  std::string Get(int csvLineNo) const;
  std::string Get(LocIDs id) const { return Get(static_cast<int>(id)); }
  std::string Get(LocIDs id, LocLanguages language) const;
  // By the member's name; any other name throws.
  std::string Get(std::string_view locID) const { return Get(locID, currentLanguage_); }
  std::string Get(std::string_view locID, LocLanguages language) const;
  std::string Get(LocIDs id, const Substrings& substrings) const { return substrings.Fill(Get(id)); }
  std::string GetWithSubstrings(LocIDs id, const Substrings& substrings) const { return Get(id, substrings); }
  std::string GetWithSubstrings(LocIDs id, std::span<const LocIDs> substrings) const;
  // Marks a text that has no row yet.
  static std::string GetLater(std::string text) { return text; }

  // Loads the fonts and the table, and takes the stored language or else the device's.
  void Initialise() override;
  // The language is saved when it is chosen.
  void Save() override {}

  void Start() override { RefreshAllLocalizedText(); }
  int ExecutionOrder() const override { return execution_order::kLocManager; }

 private:
  void LoadFontOverrides();

  LocTable table_;
  EnumArray<LocLanguages, std::optional<FontOverrideScriptable>> fontOverrides_;
  LocLanguages currentLanguage_ = LocLanguages::English;
};

// Language actions for buttons. Each also saves the choice.
struct LocNotifier {
  static void ChangeToNextLanguage();
  static void ChangeToPreviousLanguage();
  // One step beyond either end wraps round.
  static void ChangeLanguage(int language);
};

}  // namespace game
