// How a text is set.
#pragma once

#include <string>

#include "engine/canvas/rect.h"

namespace engine {

// Lengths are canvas units. Outline and shadow shrink with the letters.
struct TextStyle {
  // Always bold. Letters that the family lacks come from Noto.
  std::string font = "Quicksand";
  // A tag such as "ja" or "zh-CN", which picks among regional letter forms. Empty is English.
  std::string language;
  float fontSize = 44;
  // A text too large for its rectangle shrinks, but not below this.
  float minFontSize = 22;
  float lineSpacing = 1;
  Vec2 alignment = anchor::kCentre;
  // Breaks lines at the rectangle's width; a word is split only when it does not fit at the smallest size.
  bool wrap = false;
  // The paragraph's direction. The text is always in reading order. `alignment` still places the block, but lines that
  // would be flush left within it are flush right.
  bool rightToLeft = false;
  // Reads tags such as <b> and <span color="#FF0000">; never for what a player wrote.
  bool markup = false;
  float outlineWidth = 0;
  Colour outlineColour = Colour::Hex(0x000000);
  // No shadow at zero; y is up.
  Vec2 shadowOffset;
  Colour shadowColour = Colour::Hex(0x000000);

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
