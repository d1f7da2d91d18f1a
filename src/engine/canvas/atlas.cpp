// The texture that small pictures share.
#include "engine/canvas/atlas.h"

namespace engine {
namespace {

constexpr int kSide = 2048;
// Admitting larger pictures would save draw calls, but fill the atlas sooner.
constexpr int kLargestArea = 400 * 400;
// Shelf heights are multiples of this, so that pictures of nearly the same height share one.
constexpr int kShelfStep = 8;

// Repeats the edge pixels outwards, so that filtering neither fades an edge nor picks up a neighbour.
Bitmap WithBorder(const Bitmap& source) {
  const Vec2i inner = source.Size(), outer = inner + 2;
  Bitmap bordered(outer);
  for (int y = 0; y < outer.y; ++y) {
    const auto from = source.Pixels().begin() + std::clamp(y - 1, 0, inner.y - 1) * inner.x;
    const auto to = bordered.Pixels().begin() + y * outer.x;
    std::copy_n(from, inner.x, to + 1);
    to[0] = from[0];
    to[outer.x - 1] = from[inner.x - 1];
  }
  return bordered;
}

}  // namespace

Atlas::Atlas() : texture_(Vec2i(kSide)) {}

bool Atlas::Takes(const Raster& raster) {
  const Vec2i size = raster.bitmap.Size();
  return size.x * size.y <= kLargestArea && std::max(size.x, size.y) <= kSide / 2;
}

bool Atlas::Admit(Raster& raster) {
  if (raster.generation == generation_) return true;
  const auto corner = Allocate(raster.bitmap.Size() + 2);
  if (!corner) return false;
  texture_.Upload(WithBorder(raster.bitmap), *corner);
  raster.area = Rect::FromSize(Vec2(*corner + 1) / float{kSide}, Vec2(raster.bitmap.Size()) / float{kSide});
  raster.generation = generation_;
  return true;
}

void Atlas::Clear() {
  shelves_.clear();
  ++generation_;
}

std::optional<Vec2i> Atlas::Allocate(Vec2i size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
    return candidate.height >= height && candidate.height <= height * 3 / 2 && candidate.used + size.x <= kSide;
  });
  if (shelf == shelves_.end()) {
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + height > kSide) return std::nullopt;
    shelf = shelves_.insert(shelves_.end(), {top, height});
  }
  shelf->used += size.x;
  return Vec2i(shelf->used - size.x, shelf->top);
}

}  // namespace engine
