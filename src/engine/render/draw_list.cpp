// Everything that goes into one picture.
#include "engine/render/draw_list.h"

#include <list>

#include "engine/base/run_state.h"
#include "engine/render/gl.h"
#include "engine/render/ground.h"

namespace engine {
namespace {

constexpr int kSamples = 4;
// The screen, a preview and a couple of portrait sizes.
constexpr std::size_t kTargetsKept = 4;

struct MultisampledTargets {
  // The one used last comes first.
  std::list<gl::Framebuffer> all;
};

}  // namespace

const gl::Framebuffer& MultisampledTarget(Vec2i size) {
  auto& all = RunState<MultisampledTargets>().all;
  const auto found = std::ranges::find(all, size, &gl::Framebuffer::Size);
  if (found == all.end()) {
    all.emplace_front(size, kSamples);
  } else {
    all.splice(all.begin(), all, found);
  }
  if (all.size() > kTargetsKept) all.pop_back();
  return all.front();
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
