// Everything that goes into one picture.
#pragma once

#include <vector>

#include "engine/render/model_pass.h"
#include "engine/render/sprite_batch.h"

namespace engine {

class Ground;
namespace gl {
class Framebuffer;
class Texture2D;
}  // namespace gl

class DrawList {
 public:
  explicit DrawList(const View& seenFrom) : view(seenFrom) {}
  DrawList(const DrawList&) = delete;
  DrawList& operator=(const DrawList&) = delete;

  const View view;
  ModelPass models{view};
  std::vector<Ground*> grounds;
  // What lies on the ground, and what floats above it.
  SpriteBatch decals, sprites;

  // Into the bound target.
  void Draw();
  // Replaces the texture's picture.
  void DrawInto(const gl::Texture2D& texture, Colour background);
};

// The target with depth and several samples a pixel, which all pictures take in turn. Valid until the next call.
const gl::Framebuffer& MultisampledTarget(Vec2i size);

}  // namespace engine
