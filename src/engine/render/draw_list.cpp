// Everything that goes into one picture.
#include "engine/render/draw_list.h"

#include <optional>

#include "engine/base/run_state.h"
#include "engine/render/gl.h"
#include "engine/render/ground.h"

namespace engine {
namespace {

constexpr int kSamples = 4;
// Making a target stalls a frame in software, so the first one has room for any portrait or preview.
constexpr Vec2i kFirstRoom{640, 640};

struct SharedTarget {
  Vec2i room = kFirstRoom;
  std::optional<gl::Framebuffer> target;
};

}  // namespace

const gl::Framebuffer& MultisampledTarget(Vec2i size) {
  auto& [room, target] = RunState<SharedTarget>();
  if (!target || size.x > room.x || size.y > room.y) {
    room = glm::max(room, size);
    target.emplace(room, kSamples);
  }
  target->UseCorner(size);
  return *target;
}

void DrawList::Draw() {
  models.DrawOpaque();
  for (Ground* ground : grounds) ground->Draw(view);
  decals.Draw(view);
  models.DrawTransparent();
  sprites.Draw(view);
  gl::SetDepth(gl::Depth::Off);
}

void DrawList::DrawInto(const gl::Texture2D& texture, Colour background) {
  const gl::Framebuffer& target = MultisampledTarget(texture.Size());
  target.Bind();
  gl::Clear(background);
  Draw();
  target.CopyTo(gl::Framebuffer(texture));
}

}  // namespace engine
