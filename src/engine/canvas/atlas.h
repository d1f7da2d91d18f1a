// Gathers small pictures in one texture, so that a whole screen takes few draw calls.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/canvas/rect.h"
#include "engine/render/gl.h"

namespace engine {

// Rasterised art or text. It keeps its pixels, so losing its place in the atlas costs only another upload.
struct Raster {
  Bitmap bitmap;
  // Where it lies in the atlas, in texture coordinates, while `generation` is the atlas's.
  Rect area;
  unsigned generation = 0;
  // Instead, for one too large to share.
  std::unique_ptr<gl::Texture2D> ownTexture;
  // Every pixel is. Only art is checked for this.
  bool opaque = false;
};

// Packs in shelves. Nothing is ever removed singly: when it is full it is cleared, and what is still shown comes back.
class Atlas {
 public:
  Atlas();

  static bool Takes(const Raster& raster);
  // False when there is no room.
  bool Admit(Raster& raster);
  void Clear();
  const gl::Texture2D& GetTexture() const { return texture_; }

 private:
  struct Shelf {
    int top = 0, height = 0, used = 0;
  };
  std::optional<Vec2i> Allocate(Vec2i size);

  gl::Texture2D texture_;
  std::vector<Shelf> shelves_;
  unsigned generation_ = 1;
};

}  // namespace engine
