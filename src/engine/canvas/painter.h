// What graphics draw with. It gathers their polygons into one batch for each run of the same texture and clip.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/canvas/art_cache.h"
#include "engine/canvas/atlas.h"
#include "engine/canvas/canvas_walk.h"

namespace engine {

class Painter {
 public:
  // `source` runs from (0, 0) at the picture's bottom left to (1, 1) at its top right.
  struct Corner {
    Vec2 position, source;
    Colour colour;
  };
  static constexpr Rect kWholePicture{{0, 0}, {1, 1}};
  // No picture is rasterised wider or taller than this.
  static constexpr int kLargestSide = 4096;

  Painter();

  // `drawBeneath` is called before the first polygon is drawn, unless something hides it all.
  void Begin(Vec2i screenSize, std::function<void()> drawBeneath);
  // What follows is in this object's local space, and takes its alpha and clip.
  void SetNode(const CanvasNode& node) { node_ = node; }
  void End();

  ArtCache& Art() { return art_; }
  // Whether any of it lies inside the clip.
  bool Shows(Rect rect) const;
  // Move the point or corners onto whole pixels, unless the object is scaled or turned.
  Vec2 Snap(Vec2 point) const;
  Rect Snap(Rect rect) const { return {Snap(rect.min), Snap(rect.max)}; }

  // The picture for what follows; it must last until End.
  void Use(Raster& raster);
  void Use(const Texture& texture) { Use(texture.Resolve(), kWholePicture); }
  void UsePlain() { Use(white_); }
  void UseBlank() { Use(blank_); }

  // Says that what follows fills this rectangle with an opaque picture. If that hides the whole screen, nothing that
  // came before is drawn.
  void WillCover(Rect rect);

  static std::array<Corner, 4> Quad(Rect rect, Rect source, Colour colour);
  // Convex.
  void Polygon(std::span<const Corner> corners, bool greyed = false);

 private:
  struct Vertex {
    Vec2 position, uv;
    Vec4 colour;
    float grey = 0;
  };

  struct Batch {
    const gl::Texture2D* texture;
    Rect clip;
    std::size_t firstIndex = 0, indexCount = 0;
  };

  void Use(const gl::Texture2D& texture, Rect area);
  void WarmUp();
  void Flush();
  void Discard();

  gl::Program program_;
  gl::Mesh mesh_;
  Atlas atlas_;
  ArtCache art_;
  Raster white_, blank_;
  CanvasNode node_;
  Vec2 screenSize_;
  bool warmedUp_ = false;

  const gl::Texture2D* texture_ = nullptr;
  Rect area_;
  std::function<void()> drawBeneath_;
  std::vector<Batch> batches_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace engine
