// A localised label whose outline and shadow a language may replace along with its type.
#include "game/ui/localisation/ui_loc_label_text_mesh.h"

#include "engine/canvas/text.h"

namespace game {
namespace {

// Swaps a label's outline and shadow for those of a language's override and puts its own back when
// the override goes. The values that an override displaces are kept in originalMaterial_ until the
// next call.
std::optional<TextMaterial> MaterialFor(const FontOverrideScriptable& fontOverride, LocManager::FontStyles style) {
  if (style == LocManager::FontStyles::Normal) return fontOverride.normalMaterial;
  return style == LocManager::FontStyles::Stroked ? fontOverride.strokedMaterial : fontOverride.underlinedMaterial;
}

// Answers the material that it replaces.
TextMaterial Apply(const TextMaterial& material, TextStyle& style) {
  return {std::exchange(style.outlineWidth, material.outlineWidth),
          std::exchange(style.shadowOffset, material.shadowOffset)};
}

}  // namespace

void UILocLabelTextMesh::OverrideFont(const FontOverrideScriptable* fontOverride) {
  TextStyle& style = TextLabel().style;
  // Restoring comes first because one override may follow another: otherwise the first one's
  // outline would be saved as the label's own.
  if (const auto original = std::exchange(originalMaterial_, {})) Apply(*original, style);
  if (!fontOverride) return UILocLabelText::OverrideFont(nullptr);

  // The base gets the tmp font and size in the plain fields, since it is the same override type.
  const FontOverrideScriptable type{.font = fontOverride->tmpFont,
                                    .fontSizePercentage = fontOverride->tmpFontSizePercentage};
  UILocLabelText::OverrideFont(&type);
  if (const auto material = MaterialFor(*fontOverride, translatedFontStyle)) {
    originalMaterial_ = Apply(*material, style);
  }
}

}  // namespace game
