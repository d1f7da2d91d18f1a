// Measures and rasterises text with Pango. Measures are canvas units and never depend on the screen.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/canvas/text_style.h"
#include "engine/render/bitmap.h"

struct _PangoLayout;

namespace engine {

// How a text lies in a box.
struct TextFit {
  float fontSize = 0;
  // Where lines break, if they do.
  std::optional<float> lineWidth;
  bool splitsWords = false;
  // With room for the outline at the sides.
  Vec2 size;
  bool overflows = false;

  bool operator==(const TextFit&) const = default;
};

// One text in one style. Short-lived: keep its answers, not the object.
class Typesetter {
 public:
  Typesetter(const std::string& text, const TextStyle& style);

  // At the full font size, wrapped to the width if there is one.
  Vec2 Measure(std::optional<float> width);
  TextFit FitInto(Vec2 box);
  bool HasMissingGlyphs() const;
  // From the top left of the fitted block, y up.
  Rect EndCaret(const TextFit& fit);

  struct Picture {
    Bitmap bitmap;
    // Of the bitmap's top left corner from that of the fitted block, in pixels with y down.
    Vec2i offset;
  };
  Picture Rasterise(const TextFit& fit, Colour colour, float pixelScale, int largestSide);

 private:
  struct Release {
    void operator()(_PangoLayout* layout) const;
  };

  TextFit Try(float fontSize, std::optional<float> width, bool splitWords);
  // Narrows the lines just tried for as long as that adds none, so that no last word is left on its own.
  TextFit Balance(TextFit fit, float width);
  void Apply(const TextFit& fit);
  float OutlineAt(float fontSize) const { return style_.outlineWidth * fontSize / style_.fontSize; }

  const TextStyle& style_;
  std::unique_ptr<_PangoLayout, Release> layout_;
};

}  // namespace engine
