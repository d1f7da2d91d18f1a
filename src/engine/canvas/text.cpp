// A label, which remembers its measures and its picture until something changes.
#include "engine/canvas/text.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/typesetter.h"
#include "engine/render/preparation.h"

namespace engine {
namespace {

// The top left corner of the block of lines.
Vec2 BlockCorner(Rect rect, const TextFit& fit, Vec2 alignment) {
  // Alignment shares out the spare room, and the block's height is added because y runs up: a
  // block 40 high in a rectangle 100 high starts at 30 + 40 = 70 when centred.
  return rect.min + (rect.Size() - fit.size) * alignment + Vec2(0, fit.size.y);
}

}  // namespace

// Everything here belongs to one pair of text and style. The picture also depends on fit, colour
// and scale, so it keeps the values it was made with.
struct Text::Cache {
  std::string text;
  TextStyle style;

  std::optional<Vec2> naturalSize;
  // A layout asks about more than one width in each frame.
  std::vector<std::pair<float, float>> heightsByWidth;
  std::optional<Vec2> box;
  TextFit fit;

  Raster raster;
  Vec2i rasterOffset;
  TextFit rasterFit;
  Colour rasterColour;
  float rasterScale = 0;
  // Outlasts a change of text or style.
  bool everPainted = false;
};

Text::Text(std::string content, TextStyle textStyle)
    : text(std::move(content)), style(std::move(textStyle)), cache_(std::make_unique<Cache>()) {
  raycastTarget = false;
}

// Defined here because the unique_ptr can only delete a Cache whose definition is known.
Text::~Text() = default;

Text::Cache& Text::Current() const {
  // The fields are public and announce no change, so every use compares them. A difference drops
  // all measures and the picture at once.
  if (cache_->text != text || cache_->style != style) {
    *cache_ = {.text = text, .style = style, .everPainted = cache_->everPainted};
  }
  return *cache_;
}

Text::Cache& Text::FittedTo(Vec2 box) const {
  // A rectangle that only moves still changes its size in the last digits.
  constexpr float kSameSize = 0.05f;
  Cache& cache = Current();
  // The old box is kept while the difference is small, so slow growth adds up against it until a
  // new fit is due.
  if (!cache.box || glm::distance(*cache.box, box) > kSameSize) {
    cache.box = box;
    cache.fit = Typesetter(text, style).FitInto(box);
  }
  return cache;
}

bool Text::Overflows() const { return !text.empty() && FittedTo(GetRect().Size()).fit.overflows; }

float Text::FittedFontSize() const { return FittedTo(GetRect().Size()).fit.fontSize; }

bool Text::HasMissingGlyphs() const { return Typesetter(text, style).HasMissingGlyphs(); }

Rect Text::EndCaret() const {
  const Rect rect = GetRect().LocalRect();
  const TextFit& fit = FittedTo(rect.Size()).fit;
  const Rect caret = Typesetter(text, style).EndCaret(fit);
  // The caret is measured from the block's top left corner, hence the shift into local space.
  return Rect::FromSize(BlockCorner(rect, fit, style.alignment) + caret.min, caret.Size());
}

Vec2 Text::NaturalSize() const {
  Cache& cache = Current();
  if (!cache.naturalSize) cache.naturalSize = Typesetter(text, style).Measure(std::nullopt);
  return *cache.naturalSize;
}

float Text::ContentWidth() const { return NaturalSize().x; }

float Text::ContentHeight(float width) const {
  constexpr std::size_t kWidthsRemembered = 4;
  // Text at least as wide as its unwrapped lines needs no breaks. NaturalSize also brings the
  // cache up to date, which lets the next line use `cache_` directly.
  if (!style.wrap || width >= NaturalSize().x) return NaturalSize().y;
  auto& heights = cache_->heightsByWidth;
  const auto known = std::ranges::find(heights, width, &std::pair<float, float>::first);
  if (known != heights.end()) return known->second;
  // The oldest width goes first.
  if (heights.size() == kWidthsRemembered) heights.erase(heights.begin());
  return heights.emplace_back(width, Typesetter(text, style).Measure(width).y).second;
}

void Text::Paint(Painter& painter, Rect rect) {
  // The margin of one font size allows for marks drawn outside the rectangle. A label out of sight
  // is not rasterised at all.
  if (text.empty() || !painter.Shows(rect.Outset(Edges::All(style.fontSize)))) return;
  Cache& cache = FittedTo(rect.Size());
  const float scale = Canvas::PixelScale();
  const auto rasterise = [&] {
    cache.rasterScale = scale;
    cache.rasterFit = cache.fit;
    // Alpha is left out of the picture and applied when it is drawn, so fading needs no new one.
    cache.rasterColour = colour.WithAlpha(1);
    auto picture = Typesetter(text, style).Rasterise(cache.fit, cache.rasterColour, scale, Painter::kLargestSide);
    cache.raster = {std::move(picture.bitmap)};
    cache.rasterOffset = picture.offset;
  };
  // A new label can wait its turn; one that is already on show would blink.
  if (!cache.everPainted && !PrepareIfTimeAllows(rasterise)) return;
  cache.everPainted = true;
  if (cache.rasterScale != scale || cache.rasterFit != cache.fit || cache.rasterColour != colour.WithAlpha(1)) {
    rasterise();
  }

  const Vec2i pixels = cache.raster.bitmap.Size();
  // The picture's offset runs down while the canvas runs up: an offset of -3 and a height of 40
  // pixels at scale 2 put the bottom at (3 - 40) / 2 = -18.5.
  const Vec2 bottomLeft = Vec2(cache.rasterOffset.x, -cache.rasterOffset.y - pixels.y) / scale;
  const Vec2 corner = painter.Snap(BlockCorner(rect, cache.fit, style.alignment) + bottomLeft);
  painter.Use(cache.raster);
  painter.Polygon(Painter::Quad(Rect::FromSize(corner, Vec2(pixels) / scale), Painter::kWholePicture,
                                Colour{}.WithAlpha(colour.a)));
}

}  // namespace engine
