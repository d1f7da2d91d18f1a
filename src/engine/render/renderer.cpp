// Draws whole frames.
#include "engine/render/renderer.h"

#include "engine/base/run_state.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/gl.h"
#include "engine/render/gl_context.h"
#include "engine/scene/input.h"

namespace engine {
namespace {

constexpr Colour kNoCameraColour = Colour::Hex(0x26204A);
// At full blur, the distance between taps as a part of the screen's height.
constexpr float kBlurReach = 0.006f;

struct FrameState {
  std::function<void(Vec2i)> overlay;
  int drawCalls = 0;
};

struct Picture {
  explicit Picture(Vec2i size) : texture(size) {}

  gl::Texture2D texture;
  gl::Framebuffer target{texture};
};

// Makes the picture anew whenever the size has changed.
Picture& Sized(std::optional<Picture>& slot, Vec2i size) {
  if (!slot || slot->target.Size() != size) slot.emplace(size);
  return *slot;
}

// Works at a quarter of the size, which is both cheaper and softer.
class Blur {
 public:
  Blur() { quad_.UploadQuads(std::array<Vec2, 4>{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}); }

  // The target already holds the sharp picture.
  void Apply(const Picture& sharp, float amount, const gl::Framebuffer& target) {
    const Vec2 size = target.Size();
    const Vec2i small = glm::max(target.Size() / 4, 1);
    const Picture &across = Sized(across_, small), &down = Sized(down_, small);
    const Vec2 step = Vec2{size.y / size.x, 1} * kBlurReach * amount;
    program_.Use();
    gl::SetBlending(false);
    Pass(sharp, across.target, {step.x, 0}, 1);
    Pass(across, down.target, {0, step.y}, 1);
    gl::SetBlending(true);
    Pass(down, target, step / 2.f, Clamp01(amount * 4));
  }

 private:
  void Pass(const Picture& from, const gl::Framebuffer& to, Vec2 step, float opacity) const {
    to.Bind();
    from.texture.Bind();
    program_.Set("stride", step);
    program_.Set("opacity", opacity);
    quad_.Draw();
  }

  gl::Program program_{"blur"};
  gl::Mesh quad_{sizeof(Vec2), {{2, 0}}};
  std::optional<Picture> across_, down_;
};

struct ScreenPictures {
  std::optional<Picture> scene, capture;
};

View ViewOf(const Camera& camera) {
  const Mat4 pose = camera.Owner().DrawMatrix();
  return {
      pose[3],        LookRotation(pose[2], pose[1]),         camera.fieldOfView, camera.PixelSize(), camera.nearClip,
      camera.farClip, static_cast<bool>(camera.targetTexture)};
}

void Gather(const Camera& camera, DrawList& list) {
  for (Drawable* drawable : Drawable::All()) {
    if (camera.cullingMask & MaskOf(drawable->Owner().layer)) drawable->Submit(list);
  }
}

void DrawScreenCameras(const std::vector<Camera*>& cameras, const gl::Framebuffer& target) {
  const gl::Framebuffer& smooth = SmoothTarget(target.Size());
  smooth.Bind();
  float blur = 0;
  for (const Camera* camera : cameras) {
    if (camera->clearColour || camera == cameras.front()) {
      gl::Clear(camera->clearColour.value_or(kNoCameraColour).WithAlpha(1));
    } else {
      gl::ClearDepth();
    }
    DrawList list(ViewOf(*camera));
    Gather(*camera, list);
    list.Draw();
    blur = std::max(blur, camera->blur);
  }
  const Picture& scene = Sized(RunState<ScreenPictures>().scene, target.Size());
  smooth.CopyTo(scene.target);
  scene.target.CopyTo(target);
  if (blur > 0) RunState<Blur>().Apply(scene, blur, target);
}

void DrawTo(const gl::Framebuffer& target) {
  const std::uint64_t callsBefore = gl::DrawCallsSoFar();
  const gl::StateGuard guard;
  std::vector<Camera*> screenCameras;
  for (Camera* camera : Camera::All()) {
    if (camera->cullingMask == 0) continue;
    if (camera->targetTexture) {
      DrawIntoTarget(*camera);
    } else {
      screenCameras.push_back(camera);
    }
  }

  target.Bind();
  screenCameras.empty() ? gl::Clear(kNoCameraColour) : DrawScreenCameras(screenCameras, target);

  FrameState& state = RunState<FrameState>();
  gl::SetBlending(true);
  if (state.overlay) state.overlay(target.Size());
  state.drawCalls = static_cast<int>(gl::DrawCallsSoFar() - callsBefore);
}

}  // namespace

void SetOverlay(std::function<void(Vec2i)> draw) { RunState<FrameState>().overlay = std::move(draw); }

void DrawFrame() {
  EnsureGlContext();
  DrawTo(gl::Framebuffer(glm::max(Screen::Size(), 1)));
}

Bitmap CaptureFrame() {
  EnsureGlContext();
  const gl::Framebuffer& target = Sized(RunState<ScreenPictures>().capture, glm::max(Screen::Size(), 1)).target;
  DrawTo(target);
  const gl::StateGuard guard;
  Bitmap picture = target.Read();

  // The screen's first row is its lowest.
  const int height = picture.Size().y;
  const auto row = [&picture](int y) { return picture.Pixels().begin() + y * picture.Size().x; };
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
  return picture;
}

void DrawIntoTarget(const Camera& camera) {
  EnsureGlContext();
  const gl::StateGuard guard;
  DrawList list(ViewOf(camera));
  Gather(camera, list);
  list.DrawInto(camera.targetTexture.Resolve(), camera.clearColour.value_or(Colour{0, 0, 0, 0}));
}

int DrawCallCount() { return RunState<FrameState>().drawCalls; }

}  // namespace engine
