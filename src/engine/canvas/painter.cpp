// Batched drawing of the canvas.
#include "engine/canvas/painter.h"

#include <GLES3/gl3.h>

#include "engine/canvas/canvas.h"
#include "engine/render/preparation.h"

namespace engine {

// Plain shapes use pictures of one pixel, so they go through Use like any art and can share a
// batch with art from the same atlas texture. The attribute list must match the fields of Vertex.
Painter::Painter()
    : program_("canvas"),
      mesh_(sizeof(Vertex), {{2, offsetof(Vertex, position)},
                             {2, offsetof(Vertex, uv)},
                             {4, offsetof(Vertex, colour)},
                             {1, offsetof(Vertex, grey)}}),
      white_{Bitmap({1, 1})},
      blank_{Bitmap({1, 1})} {
  white_.bitmap.Fill({});
}

// A software driver compiles the shader anew for each kind of texture, so it meets them all before play begins.
void Painter::WarmUp() {
  program_.Use();
  mesh_.UploadQuads(std::array<Vertex, 4>{});
  // One side is a power of two and the other is not, and each is drawn without and with mipmaps.
  // The vertices are all zero, so no pixel is touched.
  for (const int side : {4, 6}) {
    gl::Texture2D texture{Vec2i(side)};
    mesh_.Draw();
    texture.GenerateMipmaps();
    mesh_.Draw();
  }
}

void Painter::Begin(Vec2i screenSize, std::function<void()> drawBeneath) {
  // The order of the two tests matters: the flag is set only when the warm-up really runs.
  if (PreparationLimit::InForce() && !std::exchange(warmedUp_, true)) WarmUp();
  Discard();
  screenSize_ = screenSize;
  drawBeneath_ = std::move(drawBeneath);
}

void Painter::End() { Flush(); }

// Tests the upright box around the rectangle, so a turned one may count as shown when only a
// corner of that box is inside.
bool Painter::Shows(Rect rect) const { return !node_.clip.Intersection(node_.toScreen.Enclose(rect)).IsEmpty(); }

Vec2 Painter::Snap(Vec2 point) const {
  const float scale = Canvas::PixelScale();
  if (node_.toScreen.xAxis != Vec2(scale, 0) || node_.toScreen.yAxis != Vec2(0, scale)) return point;
  const Vec2 pixel = node_.toScreen(point);
  // The shift is found in pixels and divided back into local units: at scale 2, pixel 10.6 moves
  // to 11, which is 0.2 units.
  return point + (glm::floor(pixel + 0.5f) - pixel) / scale;
}

void Painter::Use(Raster& raster) {
  if (!Atlas::Takes(raster)) {
    if (!raster.ownTexture) raster.ownTexture = std::make_unique<gl::Texture2D>(raster.bitmap);
    return Use(*raster.ownTexture, kWholePicture);
  }
  if (!atlas_.Admit(raster)) {
    // The waiting polygons refer to places in the atlas, so they must be drawn before it is
    // emptied.
    Flush();
    atlas_.Clear();
    atlas_.Admit(raster);
  }
  Use(atlas_.GetTexture(), raster.area);
}

void Painter::Use(const gl::Texture2D& texture, Rect area) {
  texture_ = &texture;
  area_ = area;
}

// Call it before adding the covering polygons, as Discard drops everything gathered so far, the
// drawing beneath included. The picture chosen with Use stays.
void Painter::WillCover(Rect rect) {
  if (node_.alpha < 1 || node_.toScreen.xAxis.y != 0 || node_.toScreen.yAxis.x != 0) return;
  const Rect covered = node_.clip.Intersection(node_.toScreen.Enclose(rect));
  // A pixel is filled when its centre is.
  constexpr float kSlack = 0.25f;
  const Vec2 gap = glm::max(covered.min, screenSize_ - covered.max);
  if (std::max(gap.x, gap.y) <= kSlack) Discard();
}

// The corners go round the edge in order, as the fan in Polygon requires.
std::array<Painter::Corner, 4> Painter::Quad(Rect rect, Rect source, Colour colour) {
  const auto corner = [&](Vec2 fraction) { return Corner{rect.At(fraction), source.At(fraction), colour}; };
  return {corner(anchor::kBottomLeft), corner(anchor::kBottomRight), corner(anchor::kTopRight),
          corner(anchor::kTopLeft)};
}

void Painter::Polygon(std::span<const Corner> corners, bool greyed) {
  if (node_.clip.IsEmpty()) return;
  if (batches_.empty() || batches_.back().texture != texture_ || batches_.back().clip != node_.clip) {
    batches_.push_back({texture_, node_.clip, indices_.size()});
  }
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  for (const auto& [position, source, colour] : corners) {
    // Pixels become -1 to 1: x 270 on a screen 1080 wide gives -0.5. The source is flipped because
    // it counts from the bottom. Colour is multiplied by its alpha beforehand.
    vertices_.push_back({node_.toScreen(position) / screenSize_ * 2.f - 1.f, area_.At({source.x, 1 - source.y}),
                         colour.WithAlpha(1).AsVec4() * Clamp01(colour.a * node_.alpha), greyed ? 1.f : 0.f});
  }
  // A fan from the first corner: four corners give 0, 1, 2 and 0, 2, 3.
  for (std::uint32_t i = 2; i < corners.size(); ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
  batches_.back().indexCount = indices_.size() - batches_.back().firstIndex;
}

// May run more than once a frame, when the atlas fills up. The closing Discard also clears
// drawBeneath_, so that is drawn only the first time.
void Painter::Flush() {
  if (drawBeneath_) drawBeneath_();
  program_.Use();
  mesh_.Upload(vertices_, indices_);
  glEnable(GL_SCISSOR_TEST);
  for (const Batch& batch : batches_) {
    const Vec2i low = glm::round(batch.clip.min), high = glm::round(batch.clip.max);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    batch.texture->Bind();
    mesh_.Draw(batch.firstIndex, batch.indexCount);
  }
  glDisable(GL_SCISSOR_TEST);
  Discard();
}

void Painter::Discard() {
  drawBeneath_ = {};
  batches_.clear();
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
