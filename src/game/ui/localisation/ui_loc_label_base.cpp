// Labels that show a row of the text table in the current language.
#include "game/ui/localisation/ui_loc_label_base.h"

#include "engine/canvas/letter_case.h"
#include "engine/canvas/text.h"
#include "game/ui/localisation/loc_manager.h"
#include "game/ui/localisation/localisation_overrides.h"
#include "platform/address_opener.h"
#include "platform/services.h"

namespace game {

// A label shows either a row of the text table or a text set directly, and isSetDirectly_ tells
// which. Changes of id go through Refresh, which looks up the row, prepares the component, applies
// the language's font and fills the placeholders. UILocLabelText carries this out on a Text
// component. An id set without substrings keeps the earlier ones.
void UILocLabelBase::SetNewLocID(LocIDs id) {
  isSetDirectly_ = false;
  id_ = id;
  Refresh();
}

void UILocLabelBase::SetNewLocID(LocIDs id, Substrings substrings) {
  // Stored first, because the refresh that follows fills the text with them.
  substituteStrings_ = std::move(substrings);
  SetNewLocID(id);
}

void UILocLabelBase::SetSubstituteStrings(Substrings substrings, bool refresh) {
  substituteStrings_ = std::move(substrings);
  if (refresh) Refresh();
}

void UILocLabelBase::SetTextDirectly(std::string text) {
  directText_ = std::move(text);
  // From here on Refresh does nothing, so a change of language leaves the text alone until a new
  // id is set.
  isSetDirectly_ = true;
  if (IsTextInitialised()) SetTextContent(directText_, false);
}

void UILocLabelBase::EnsureInitialised() {
  if (IsTextInitialised()) return;
  Init();
  // Shows a text that was set before there was a component to take it.
  if (isSetDirectly_) SetTextContent(directText_, false);
}

void UILocLabelBase::Refresh() {
  // While a scene is being built there is no table yet; the label refreshes again when it is enabled.
  if (isSetDirectly_ || !isTranslated || !LocManager::HasInstance()) return;
  if (id_ == LocIDs::None) {
    if (IsTextInitialised()) SetTextContent({}, false);
    return;
  }
  const LocManager& loc = LocManager::Instance();
  const int row = static_cast<int>(id_);
  if (!loc.IsValidCSVLineNo(row)) {
    LocalisationOverrides::Debug::LogError(fmt::format(
        "{}: You are trying to use CSV Line No {}. However, this Line No does not exist", Owner().name, row));
    // The label keeps what it showed before.
    return;
  }
  std::string text = loc.Get(row);
  if (text.empty()) text = DefaultText();
  // Must precede the next two calls, which write through the component that Init finds.
  EnsureInitialised();
  OverrideFont(loc.GetOverrideFont() ? &*loc.GetOverrideFont() : nullptr);
  SetTextContent(substituteStrings_.Fill(std::move(text)), loc.IsLanguageRightToLeft());
}

Text& UILocLabelText::TextLabel() const {
  // Looks on the object itself until Init has run, so the colour can be used before then.
  const Ref<Text> text = textLabel_ ? textLabel_ : Owner().Get<Text>();
  if (!text) throw std::logic_error(fmt::format("Could not find Text component attached to '{}'", Owner().name));
  return *text;
}

Colour UILocLabelText::TextColour() const { return TextLabel().colour; }

void UILocLabelText::SetTextColour(Colour colour) { TextLabel().colour = colour; }

void UILocLabelText::Init() { textLabel_ = TextLabel(); }

void UILocLabelText::SetTextContent(const std::string& text, bool isRightToLeftLanguage) {
  textLabel_->text = forceUpperCase ? ToCapitals(text) : text;
  textLabel_->style.rightToLeft = isRightToLeftLanguage;
}

void UILocLabelText::OverrideFont(const FontOverrideScriptable* fontOverride) {
  TextStyle& style = textLabel_->style;
  // Puts the label's own type back first, so that factors never pile up. A size of 41 at 0.75
  // becomes 30, and the next refresh starts from 41 again, not from 30.
  if (const auto original = std::exchange(original_, {})) {
    style.font = original->font;
    style.fontSize = original->size;
  }
  // Set before the early return, since the regional letter forms matter without an override too.
  style.language = LocLanguagesInfo::Tag(LocManager::Instance().CurrentLanguage());
  if (!fontOverride) return;
  original_ = {style.font, style.fontSize};
  style.font = fontOverride->font;
  style.fontSize = std::trunc(style.fontSize * fontOverride->fontSizePercentage);
}

void LocalisedURLOpener::OpenURL() const { platform::Service<platform::AddressOpener>().Open(urlToOpen_); }

}  // namespace game
