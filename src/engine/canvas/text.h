// A label on the canvas.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/canvas/text_style.h"

namespace engine {

// Just assign to `text`, `colour` or `style`: it is set again only when something has changed. The colour is that of
// the letters; its alpha fades outline and shadow too.
class Text final : public Graphic {
 public:
  explicit Text(std::string content = {}, TextStyle textStyle = {});
  ~Text() override;

  // UTF-8.
  std::string text;
  TextStyle style;

  // Whether it is too large for its rectangle even at the smallest size.
  bool Overflows() const;
  // The size after shrinking.
  float FittedFontSize() const;
  // Whether some character is in no installed font.
  bool HasMissingGlyphs() const;
  // In local space, the place for a caret after the last character; it has no width.
  Rect EndCaret() const;

  float ContentWidth() const override;
  float ContentHeight(float width) const override;
  void Paint(Painter& painter, Rect rect) override;

 private:
  struct Cache;
  Cache& Current() const;
  Cache& FittedTo(Vec2 box) const;
  // Unwrapped, at the full font size.
  Vec2 NaturalSize() const;

  std::unique_ptr<Cache> cache_;
};

}  // namespace engine
