// Handles to pictures on the graphics card. They are lazy: nothing touches the card until one is drawn.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/bitmap.h"

namespace engine {

namespace gl {
class Texture2D;
}

// Copies share one picture. Alpha is premultiplied, and v = 0 is the top row.
class Texture {
 public:
  // Fills the texture, which is already allocated, at its first use.
  using Painter = std::function<void(gl::Texture2D&)>;

  // No picture.
  Texture() = default;
  Texture(Vec2i size, Painter painter);
  explicit Texture(Bitmap bitmap);

  explicit operator bool() const { return state_ != nullptr; }
  bool operator==(const Texture&) const = default;
  // In pixels; zero without a picture.
  Vec2i Size() const;

  // For drawing code. Safe in the middle of a pass: a painter's changes to the GL state are undone.
  gl::Texture2D& Resolve() const;
  // Needs a graphics context, and opens one if there is none.
  Bitmap ReadBack() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// What a camera can draw into. Transparent until one has.
class RenderTexture : public Texture {
 public:
  RenderTexture() = default;
  explicit RenderTexture(Vec2i size);
};

}  // namespace engine
