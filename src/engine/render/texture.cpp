// Lazy handles to pictures on the graphics card.
#include "engine/render/texture.h"

#include <optional>
#include <utility>

#include "engine/render/gl.h"
#include "engine/render/gl_context.h"
#include "engine/render/preparation.h"

namespace engine {

// Keeps a picture as a size and a painter until Resolve first needs it on the card. Copies of a
// handle share this state, so one allocation and one painting serve them all.
struct Texture::State {
  Vec2i size;
  Painter painter;
  std::optional<gl::Texture2D> uploaded;
};

Texture::Texture(Vec2i size, Painter painter) : state_(std::make_shared<State>()) {
  // At least one pixel each way: a size of 0 by 5 becomes 1 by 5.
  state_->size = glm::max(size, 1);
  state_->painter = std::move(painter);
}

Texture::Texture(Bitmap bitmap) : Texture(bitmap.Size(), {}) {
  state_->painter = [pixels = std::move(bitmap)](gl::Texture2D& texture) { texture.Upload(pixels); };
}

Vec2i Texture::Size() const { return state_ ? state_->size : Vec2i{}; }

gl::Texture2D& Texture::Resolve() const {
  if (!state_) throw std::logic_error("An empty texture cannot be drawn");
  // A painter still held means the picture is unpainted. It is taken out of the state before it
  // runs, so it runs at most once.
  if (!state_->uploaded || state_->painter) {
    const gl::StateGuard guard;
    if (!state_->uploaded) state_->uploaded.emplace(state_->size);
    // Until its turn comes the picture is transparent.
    if (state_->painter) PrepareIfTimeAllows([this] { std::exchange(state_->painter, {})(*state_->uploaded); });
  }
  return *state_->uploaded;
}

Bitmap Texture::ReadBack() const {
  EnsureGlContext();
  const gl::StateGuard guard;
  return gl::Framebuffer(Resolve()).Read();
}

RenderTexture::RenderTexture(Vec2i size) : Texture(size, {}) {}

}  // namespace engine
