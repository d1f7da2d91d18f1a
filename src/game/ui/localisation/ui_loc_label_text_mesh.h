// A localised label whose outline and shadow a language may replace along with its type.
#pragma once

#include "game/ui/localisation/loc_manager.h"
#include "game/ui/localisation/ui_loc_label_base.h"

namespace game {

class UILocLabelTextMesh : public UILocLabelText {
 public:
  // Which of the language's materials it takes. Where that one is not set it keeps its own.
  LocManager::FontStyles translatedFontStyle = LocManager::FontStyles::Stroked;

  using UILocLabelText::UILocLabelText;

 protected:
  void OverrideFont(const FontOverrideScriptable* fontOverride) override;

 private:
  std::optional<TextMaterial> originalMaterial_;
};

}  // namespace game
