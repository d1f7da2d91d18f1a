// Cutting a picture into the pieces that its mode and fill ask for.
#include "engine/canvas/image.h"

#include <numbers>

#include "engine/base/assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/painter.h"
#include "engine/scene/frame_time.h"

namespace engine {
namespace {

// Turns an image into polygons for the Painter. `Paint` leaves early when there is nothing to
// draw, then goes by texture, sprite and mode to the whole, sliced or tiled path. Each path first
// sets the source and then hands rectangles to `PaintPiece`, which trims them to the fill. For
// art, `UseArt` holds on to the raster, so that an unchanged image reuses it from frame to frame.
constexpr std::string_view kSpriteFolder = "art/", kSpriteType = ".svg";

using Outline = std::vector<Painter::Corner>;

// The part of a convex outline on the side of the line through `point` to which `inward` points.
Outline Cut(const Outline& outline, Vec2 point, Vec2 inward) {
  Outline kept;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const auto &from = outline[i], &to = outline[(i + 1) % outline.size()];
    const float fromDepth = glm::dot(from.position - point, inward), toDepth = glm::dot(to.position - point, inward);
    if (fromDepth >= 0) kept.push_back(from);
    if ((fromDepth >= 0) != (toDepth >= 0)) {
      // The ends lie on different sides, so the divisor is never zero: depths 3 and -1 give t =
      // 0.75. The colour is not blended, which suits outlines of a single colour.
      const float t = fromDepth / (fromDepth - toDepth);
      kept.push_back({Lerp(from.position, to.position, t), Lerp(from.source, to.source, t), from.colour});
    }
  }
  return kept;
}

Vec2i PixelsFor(Vec2 size) {
  return glm::clamp(glm::round(size * Canvas::PixelScale()), 1.f, float{Painter::kLargestSide});
}

// Rounds in pixels and returns canvas units: at scale 0.75, 5 units are 3.75 pixels, rounded to 4,
// or 5.33 units.
Vec2 WholePixels(Vec2 size) { return glm::round(size * Canvas::PixelScale()) / Canvas::PixelScale(); }

bool HidesWhatIsBeneath(const Image& image, const Raster* raster) {
  return raster && raster->opaque && image.colour.a >= 1 && image.fillAmount >= 1;
}

}  // namespace

std::string Image::SpriteFile(std::string_view sprite) {
  return fmt::format("{}{}{}", kSpriteFolder, sprite, kSpriteType);
}

void Image::RequireSprites(const Data& data) {
  if (data.IsList()) {
    for (const Data& item : data.Items()) RequireSprites(item);
  } else if (data.IsObject()) {
    for (const auto& [key, item] : data.Members()) RequireSprites(item);
  } else {
    Assets::RequireFile(data, data.As<std::string>(), kSpriteFolder, kSpriteType, "no such picture");
  }
}

void Image::Paint(Painter& painter, Rect rect) {
  // Comes before any call to `UseArt`, so an image rejected here asks for no raster.
  if (rect.IsEmpty() || fillAmount <= 0 || !painter.Shows(rect)) return;
  if (texture) return PaintWhole(painter, rect, texture.Size());
  if (sprite.empty()) {
    painter.UsePlain();
    return PaintPiece(painter, rect, painter.Snap(rect), Painter::kWholePicture);
  }
  const Vec2 artSize = painter.Art().SizeOf(sprite);
  if (mode == Mode::Sliced) return PaintSliced(painter, painter.Snap(rect), artSize);
  if (mode == Mode::Tiled) return PaintTiled(painter, painter.Snap(rect), artSize);
  PaintWhole(painter, rect, artSize);
}

void Image::UseArt(Painter& painter, Vec2 size) {
  const Vec2i pixels = PixelsFor(size);
  // While the size changes from frame to frame, the last raster is stretched instead.
  const bool resizing = pixels != wantedPixels_ && Time::Frame() == paintedFrame_ + 1;
  wantedPixels_ = pixels;
  paintedFrame_ = Time::Frame();
  if (!raster_ || sprite != rasterSprite_ || swaps != rasterSwaps_ || (raster_->bitmap.Size() != pixels && !resizing)) {
    // When the cache has no time, the old raster and its record stay as they are, so the next
    // paint asks again.
    if (auto raster = painter.Art().Get(sprite, swaps, pixels, mode == Mode::Cover)) {
      raster_ = std::move(raster);
      rasterSprite_ = sprite;
      rasterSwaps_ = swaps;
    }
  }
  raster_ ? painter.Use(*raster_) : painter.UseBlank();
}

void Image::PaintWhole(Painter& painter, Rect rect, Vec2 pictureSize) {
  const Vec2 ratio = rect.Size() / pictureSize;
  Vec2 size = rect.Size();
  // In a 200 by 100 rectangle a square 100 by 100 picture has ratios 2 and 1: Fit draws it at 100
  // by 100, and Cover sizes a texture to 200 by 200.
  if (mode == Mode::Fit) size = pictureSize * std::min(ratio.x, ratio.y);
  // Art is rasterised already cropped.
  if (mode == Mode::Cover && texture) size = pictureSize * std::max(ratio.x, ratio.y);
  if (texture) {
    painter.Use(texture);
  } else {
    UseArt(painter, size);
    // Fit is left out because it may not fill the rectangle.
    if (mode != Mode::Fit && HidesWhatIsBeneath(*this, raster_.get())) painter.WillCover(rect);
  }

  if (mode == Mode::Fit) {
    const Rect piece = Rect::FromSize(painter.Snap(rect.Centre() - size / 2.f), WholePixels(size));
    // The piece is also passed as the whole, so a partial fill is measured over the picture, not
    // the rectangle round it.
    PaintPiece(painter, piece, piece, Painter::kWholePicture);
  } else {
    const Vec2 shown = rect.Size() / size;
    // Shows the middle of the picture: the Cover texture above has `shown` (1, 0.5), so its source
    // runs from 0.25 to 0.75 in height.
    PaintPiece(painter, rect, painter.Snap(rect), Rect::FromSize(0.5f - shown / 2.f, shown));
  }
}

void Image::PaintSliced(Painter& painter, Rect rect, Vec2 artSize) {
  UseArt(painter, artSize * artScale);
  const Vec2 drawnSize = WholePixels(artSize * artScale);
  const Vec2 low = WholePixels(Vec2(slice.left, slice.bottom) * artScale);
  const Vec2 high = WholePixels(Vec2(slice.right, slice.top) * artScale);
  // Corners that do not fit are squeezed.
  const Vec2 squeeze = glm::min(rect.Size() / glm::max(low + high, 1.f), 1.f);
  // Borders of 40 and 40 in a width of 60 are squeezed by 0.75 to 30 each, leaving no middle.
  const std::array<Vec2, 4> lines{rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
  // Taken from the unsqueezed borders, so a squeezed corner still shows its whole part of the art.
  const std::array<Vec2, 4> sources{Vec2(0), low / drawnSize, 1.f - high / drawnSize, Vec2(1)};
  const auto cell = [](const std::array<Vec2, 4>& grid, int x, int y) {
    return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) PaintPiece(painter, rect, cell(lines, x, y), cell(sources, x, y));
  }
}

void Image::PaintTiled(Painter& painter, Rect rect, Vec2 artSize) {
  UseArt(painter, artSize * artScale);
  if (HidesWhatIsBeneath(*this, raster_.get())) painter.WillCover(rect);
  // Derived from the raster's own pixel size, limits included, so that a tile maps onto whole
  // pixels.
  const Vec2 tile = Vec2(PixelsFor(artSize * artScale)) / Canvas::PixelScale();
  // The fraction lies from 0 up to 1, so the first tile starts at or before the edge. For a width
  // of 250, tiles of 100 and an offset of 0.25, tiling starts at -25 and takes 3 tiles.
  const Vec2 start = rect.min - glm::fract(tileOffset) * tile;
  const Vec2i count = glm::ceil((rect.max - start) / tile);
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      const Rect cell{start + tile * Vec2(x, y), start + tile * Vec2(x + 1, y + 1)};
      const Rect piece = cell.Intersection(rect);
      PaintPiece(painter, rect, piece, {(piece.min - cell.min) / tile, (piece.max - cell.min) / tile});
    }
  }
}

// `whole` is what the fill is measured against, so all pieces of a sliced or tiled image are cut
// by the same line or wedge.
void Image::PaintPiece(Painter& painter, Rect whole, Rect piece, Rect source) const {
  if (piece.IsEmpty()) return;
  const auto quad = Painter::Quad(piece, source, colour);
  if (fillAmount >= 1) return painter.Polygon(quad, greyed);

  const Outline outline(quad.begin(), quad.end());
  if (fill != Fill::Radial) {
    // Keeps the side towards the minimum, so the fill grows from the left or from the bottom.
    const Vec2 inward = fill == Fill::Horizontal ? Vec2(-1, 0) : Vec2(0, -1);
    return painter.Polygon(Cut(outline, whole.At(Vec2(fillAmount)), inward), greyed);
  }
  // A wedge is convex only up to a half turn, so the right half is drawn by itself once it is full.
  const bool pastHalf = fillAmount > 0.5f;
  const float angle = fillAmount * 2 * std::numbers::pi_v<float>;
  if (pastHalf) painter.Polygon(Cut(outline, whole.Centre(), {1, 0}), greyed);
  const Outline half = Cut(outline, whole.Centre(), {pastHalf ? -1 : 1, 0});
  // The wedge runs clockwise from the top. At 0.25 the normal is (0, 1), which keeps the upper
  // right quarter; at 0.75 it is (0, -1), which adds the lower left quarter to the full right
  // half.
  painter.Polygon(Cut(half, whole.Centre(), {-std::cos(angle), std::sin(angle)}), greyed);
}

}  // namespace engine
