// Labels that show a row of the text table in the current language.
#pragma once

#include <optional>
#include <string>

#include "game/prelude.h"
#include "game/ui/localisation/loc_ids.h"
#include "game/ui/localisation/substrings.h"

namespace game {

struct FontOverrideScriptable;

class UILocLabelBase : public Component {
 public:
  // False leaves the text to other code.
  bool isTranslated = true;

  // A builder gives the row here; the label first writes it when it is enabled.
  explicit UILocLabelBase(LocIDs id = LocIDs::TableHeader, Substrings substrings = {})
      : id_(id), substituteStrings_(std::move(substrings)) {}

  LocIDs LocID() const { return id_; }
  // Keeps the substitutions that the label has.
  void SetNewLocID(LocIDs id);
  void SetNewLocID(LocIDs id, Substrings substrings);
  void SetCSVLineNo(int row) { SetNewLocID(static_cast<LocIDs>(row)); }
  void SetCSVLineNo(int row, Substrings substrings) { SetNewLocID(static_cast<LocIDs>(row), std::move(substrings)); }
  void SetSubstituteStrings(Substrings substrings, bool refresh = true);
  // Shows the text as it stands, in every language, until a row is set again.
  void SetTextDirectly(std::string text);
  void Refresh();

  virtual Colour TextColour() const { return textColour_; }
  virtual void SetTextColour(Colour colour) { textColour_ = colour; }

  void OnCreate() override { EnsureInitialised(); }
  void OnEnable() override { Refresh(); }
  void Start() override { Refresh(); }

 protected:
  virtual bool IsTextInitialised() const = 0;
  virtual void Init() = 0;
  virtual void SetTextContent(const std::string& text, bool isRightToLeftLanguage) = 0;
  // What an empty cell shows.
  virtual std::string DefaultText() const { return "MISSING!"; }
  // Null puts the label's own type back.
  virtual void OverrideFont(const FontOverrideScriptable* /*fontOverride*/) {}

 private:
  void EnsureInitialised();

  LocIDs id_;
  Substrings substituteStrings_;
  Colour textColour_;
  std::string directText_;
  bool isSetDirectly_ = false;
};

// Writes to the Text on its own object: `object.Add<UILocLabelText>(LocIDs::Play)`.
class UILocLabelText : public UILocLabelBase {
 public:
  bool forceUpperCase = false;

  using UILocLabelBase::UILocLabelBase;

  Text& TextLabel() const;
  Colour TextColour() const override;
  void SetTextColour(Colour colour) override;

 protected:
  bool IsTextInitialised() const override { return static_cast<bool>(textLabel_); }
  void Init() override;
  void SetTextContent(const std::string& text, bool isRightToLeftLanguage) override;
  void OverrideFont(const FontOverrideScriptable* fontOverride) override;

 private:
  struct Type {
    std::string font;
    float size = 0;
  };

  Ref<Text> textLabel_;
  // The label's own type, while a language's override stands in for it.
  std::optional<Type> original_;
};

// Holds a web address from the text table for a button to open.
class LocalisedURLOpener : public UILocLabelBase {
 public:
  // Opened when the row is empty.
  std::string fallbackUrlToOpen;

  using UILocLabelBase::UILocLabelBase;

  void OpenURL() const;

 protected:
  bool IsTextInitialised() const override { return true; }
  void Init() override {}
  void SetTextContent(const std::string& text, bool) override { urlToOpen_ = text; }
  std::string DefaultText() const override { return fallbackUrlToOpen; }

 private:
  std::string urlToOpen_;
};

}  // namespace game
