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

// What surrounds a text's letters, in canvas units.
struct TextMaterial {
  float outlineWidth = 0;
  Vec2 shadowOffset;
};
void Read(const Data& data, TextMaterial& material);

// What a language changes about its labels' type: "<language>_FontOverride" in assets/texts/fonts.json.
struct FontOverrideScriptable {
  std::string font;
  float fontSizePercentage = 1;
  // For text-mesh labels. A file that leaves these two out gives them the two above.
  std::string tmpFont;
  float tmpFontSizePercentage = 1;
  std::optional<TextMaterial> normalMaterial, strokedMaterial, underlinedMaterial;
};
void Read(const Data& data, FontOverrideScriptable& fontOverride);

// assets/texts/fonts.json: the override of each language that has one.
struct FontOverrides {
  EnumArray<LocLanguages, std::optional<FontOverrideScriptable>> byLanguage;
};

void Read(const Data& data, FontOverrides& overrides);

// Every scene that shows text has one; add it before any label.
class LocManager : public ManagerBase<LocManager> {
 public:
  enum class FontStyles { Normal, Stroked, Underlined };

  LocLanguages CurrentLanguage() const { return currentLanguage_; }
  void SetCurrentLanguage(LocLanguages language) { currentLanguage_ = language; }
  // The same, and refreshes every label on an active object.
  void SetLanguage(LocLanguages language);
  void SaveLanguageSelection() const;
  static LocLanguages GetInstalledLanguage();
  static void RefreshAllLocalizedText();

  bool IsLanguageRightToLeft() const { return IsLanguageRightToLeft(currentLanguage_); }
  static bool IsLanguageRightToLeft(LocLanguages language);
  // assets/texts/Loc_Strings.tsv, read once in a run: the start's check reads it, and every manager keeps it.
  static const LocTable& ShippedTable();
  // None when the current language keeps the labels' own type.
  const std::optional<FontOverrideScriptable>& GetOverrideFont() const { return fontOverrides_[currentLanguage_]; }
  // The family alone; empty without an override.
  std::string GetLanguageOverrideFont() const { return GetOverrideFont() ? GetOverrideFont()->font : std::string(); }
  std::string GetLanguageOverrideTMPFont() const {
    return GetOverrideFont() ? GetOverrideFont()->tmpFont : std::string();
  }

  bool IsValidCSVLineNo(int csvLineNo) const { return table_->HasRow(csvLineNo); }
  // Empty for a row that the table lacks.
  std::string Get(int csvLineNo) const;
  std::string Get(LocIDs id) const { return Get(static_cast<int>(id)); }
  // The same, telling whether the table has the row.
  bool Get(int csvLineNo, std::string& text) const;
  bool Get(LocIDs id, std::string& text) const { return Get(static_cast<int>(id), text); }
  std::string Get(LocIDs id, LocLanguages language) const;
  // By the member's name; any other name throws.
  std::string Get(std::string_view locID) const { return Get(locID, currentLanguage_); }
  std::string Get(std::string_view locID, LocLanguages language) const;
  std::string Get(LocIDs id, const Substrings& substrings) const { return substrings.Fill(Get(id)); }
  std::string GetWithSubstrings(LocIDs id, const Substrings& substrings) const { return Get(id, substrings); }
  std::string GetWithSubstrings(LocIDs id, std::span<const LocIDs> substrings) const;
  // Marks a text that has no row yet.
  static std::string GetLater(std::string text) { return text; }

  // Loads the fonts, and takes the stored language or else the device's.
  void Initialise() override;
  // The language is saved when it is chosen.
  void Save() override {}

  void Start() override { RefreshAllLocalizedText(); }
  int ExecutionOrder() const override { return execution_order::kLocManager; }

 private:
  void LoadFontOverrides();

  // Shared, not copied: it lives for the run.
  const LocTable* table_ = &ShippedTable();
  EnumArray<LocLanguages, std::optional<FontOverrideScriptable>> fontOverrides_;
  LocLanguages currentLanguage_ = LocLanguages::English;
};

// Language actions for buttons. Each also saves the choice.
struct LocNotifier {
  static void ChangeToNextLanguage() { ChangeLanguage(true); }
  static void ChangeToPreviousLanguage() { ChangeLanguage(false); }
  static void ChangeLanguage(bool increase);
  // One step beyond either end wraps round.
  static void ChangeLanguage(int language);
};

}  // namespace game
