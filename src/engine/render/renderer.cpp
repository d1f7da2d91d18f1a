// Draws whole frames.
#include "engine/render/renderer.h"

#include "engine/base/run_state.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/gl.h"
#include "engine/render/gl_context.h"
#include "engine/render/preparation.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/input.h"

namespace engine {
namespace {

// Draws a frame in two stages: cameras with a target texture first, then the screen's cameras,
// whose joint picture is smoothed and blurred on its way to the target. DrawFrame and CaptureFrame
// both go through DrawTo, which lets the overlay decide when the screen's cameras are drawn.
// Pictures, filters and the smoothing choice live in the run's state and are reused from frame to
// frame. A GL context must exist before any of them is touched, so the public drawing functions
// ensure one first.
constexpr Colour kNoCameraColour = Colour::Hex(0x26204A);
// At full blur, the distance between taps as a part of the screen's height.
constexpr float kBlurReach = 0.006f;
// A frame is late below 50 a second. The patience rides out the hitches of a load.
constexpr float kLateFrame = 1 / 50.f;
// From zero, 20 late frames in a row reach it; each punctual frame takes one back.
constexpr int kPatience = 20;

struct FrameState {
  Overlay overlay;
  int drawCalls = 0;
  std::optional<Smoothing> smoothing;
  bool warmedUp = false;
  // Late frames, less the punctual ones since.
  int lateness = 0;
};

struct Picture {
  Picture(Vec2i size, bool withDepth) : texture(size), target(texture, withDepth) {}

  // Must be declared before `target`, which is built from it: members are constructed in this
  // order and destroyed in reverse.
  gl::Texture2D texture;
  gl::Framebuffer target;
};

// Makes the picture anew whenever the size has changed.
Picture& Sized(std::optional<Picture>& slot, Vec2i size, bool withDepth = false) {
  // A new size destroys the old picture, so references to it must not be kept across frames. A
  // change of `withDepth` alone does not remake it, so callers that share a slot must agree on
  // that.
  if (!slot || slot->target.Size() != size) slot.emplace(size, withDepth);
  return *slot;
}

class Filters {
 public:
  Filters() { quad_.UploadQuads(std::array<Vec2, 4>{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}); }

  void SmoothEdges(const Picture& picture, const gl::Framebuffer& target) const {
    gl::SetBlending(false);
    edges_.Use();
    edges_.Set("lastPixel", Vec2(target.Size() - 1));
    Pass(picture, target);
  }

  // A slight blur is faded in over the sharp picture.
  static float BlurOpacity(float amount) { return Clamp01(amount * 4); }

  // Draws over what the target holds. Works at a quarter of the size, which is both cheaper and softer.
  void Blur(const Picture& sharp, float amount, const gl::Framebuffer& target) {
    const Vec2 size = target.Size();
    const Vec2i small = glm::max(target.Size() / 4, 1);
    const Picture &across = Sized(across_, small), &down = Sized(down_, small);
    // The x stride is scaled by the aspect so that the blur reaches equally far both ways. At 1920
    // by 1080 and full blur it is 0.003375 across and 0.006 down, each 6.48 pixels.
    const Vec2 stride = Vec2{size.y / size.x, 1} * kBlurReach * amount;
    gl::SetBlending(false);
    blur_.Use();
    blur_.Set("opacity", 1.f);
    // Across first, then down, each pass reading what the one before wrote. Blending is off for
    // these two, so nothing from the last frame shows through.
    BlurPass(sharp, across.target, {stride.x, 0});
    BlurPass(across, down.target, {0, stride.y});
    gl::SetBlending(true);
    blur_.Set("opacity", BlurOpacity(amount));
    BlurPass(down, target, stride / 3.f);
  }

 private:
  void BlurPass(const Picture& from, const gl::Framebuffer& to, Vec2 stride) const {
    blur_.Set("stride", stride);
    Pass(from, to);
  }

  void Pass(const Picture& from, const gl::Framebuffer& to) const {
    to.Bind();
    from.texture.Bind();
    quad_.Draw();
  }

  gl::Program edges_{"screen"}, blur_{"screen", "#define BLUR"};
  gl::Mesh quad_{sizeof(Vec2), {{2, 0}}};
  std::optional<Picture> across_, down_;
};

struct ScreenPictures {
  std::optional<Picture> scene, capture;
};

View ViewOf(const Camera& camera) {
  const Mat4 pose = camera.Owner().DrawMatrix();
  return {pose[3], LookRotation(pose[2], pose[1]), camera, camera.PixelSize(), static_cast<bool>(camera.targetTexture)};
}

void Gather(const Camera& camera, DrawList& list) {
  for (Drawable* drawable : Drawable::All()) {
    if (camera.Shows(drawable->Owner())) drawable->Submit(list);
  }
}

const Picture& ScenePicture(Vec2i size) { return Sized(RunState<ScreenPictures>().scene, size, true); }

// Drivers compile a shader for each state in which it is first drawn with. In software that takes several frames'
// time, which is better spent on the loading screen than when a chest opens.
void WarmUp(const gl::Framebuffer& window) {
  const gl::StateGuard guard;
  const Picture& scene = ScenePicture(window.Size());
  for (const gl::Framebuffer* target : {&scene.target, &MultisampledTarget({1, 1})}) {
    target->Bind();
    gl::Clear(kNoCameraColour);
    ModelPass::WarmUp();
    SpriteBatch::WarmUp();
  }
  gl::SetDepth(gl::Depth::Off);
  // Copies once from a multisampled target, as DrawScreenCameras does, so that this too happens
  // before the first real frame.
  MultisampledTarget(Vec2i(64)).CopyTo(Picture(Vec2i(64), false).target);
  RunState<Filters>().SmoothEdges(scene, window);
  RunState<Filters>().Blur(scene, 1, window);
}

void DrawScreenCameras(const std::vector<Camera*>& cameras, const gl::Framebuffer& target) {
  // A choice not yet made counts as Samples, as when CaptureFrame runs before any DrawFrame.
  const bool multisampled = RunState<FrameState>().smoothing != Smoothing::Filter;
  const Picture& scene = ScenePicture(target.Size());
  const gl::Framebuffer& drawn = multisampled ? MultisampledTarget(target.Size()) : scene.target;
  drawn.Bind();
  float blur = 0;
  for (const Camera* camera : cameras) {
    // The first camera has to clear, or the last frame would show through. A later one without a
    // clear colour clears depth alone and so draws over the earlier cameras.
    if (camera->clearColour || camera == cameras.front()) {
      gl::Clear(camera->clearColour.value_or(kNoCameraColour).WithAlpha(1));
    } else {
      gl::ClearDepth();
    }
    DrawList list(ViewOf(*camera));
    Gather(*camera, list);
    list.Draw();
    // The strongest blur of any camera applies to the whole joint picture.
    blur = std::max(blur, camera->blur);
  }
  if (multisampled) drawn.CopyTo(scene.target);
  // From a blur of 0.25 upwards the blurred picture is opaque, so the sharp one beneath it need
  // not be drawn.
  if (Filters::BlurOpacity(blur) < 1) {
    multisampled ? scene.target.CopyTo(target) : RunState<Filters>().SmoothEdges(scene, target);
  }
  if (blur > 0) RunState<Filters>().Blur(scene, blur, target);
}

void DrawTo(const gl::Framebuffer& target) {
  const std::uint64_t callsBefore = gl::DrawCallsSoFar();
  const gl::StateGuard guard;
  std::vector<Camera*> screenCameras;
  // Target textures are filled before the screen's cameras draw, so that models and sprites
  // showing them get this frame's picture.
  for (Camera* camera : Camera::All()) {
    if (camera->cullingMask == 0) continue;
    if (camera->targetTexture) {
      DrawIntoTarget(*camera);
    } else {
      screenCameras.push_back(camera);
    }
  }

  const auto drawCameras = [&] {
    screenCameras.empty() ? gl::Clear(kNoCameraColour) : DrawScreenCameras(screenCameras, target);
    // The filters may have turned blending off, and the overlay needs it on.
    gl::SetBlending(true);
  };
  FrameState& state = RunState<FrameState>();
  target.Bind();
  gl::SetBlending(true);
  state.overlay ? state.overlay(target.Size(), drawCameras) : drawCameras();
  state.drawCalls = static_cast<int>(gl::DrawCallsSoFar() - callsBefore);
}

}  // namespace

void SetOverlay(Overlay draw) { RunState<FrameState>().overlay = std::move(draw); }

void SetSmoothing(Smoothing smoothing) { RunState<FrameState>().smoothing = smoothing; }

void DrawFrame() {
  FrameState& state = RunState<FrameState>();
  state.lateness = std::clamp(state.lateness + (Time::UnscaledDelta() > kLateFrame ? 1 : -1), 0, kPatience);
  // Nothing here goes back to Samples. While lateness stays at its limit, this also overrides a
  // choice made through SetSmoothing.
  if (state.lateness == kPatience) state.smoothing = Smoothing::Filter;
  EnsureGlContext();
  if (!state.smoothing) state.smoothing = gl::IsSoftware() ? Smoothing::Filter : Smoothing::Samples;
  const gl::Framebuffer window(glm::max(Screen::Size(), 1));
  if (!std::exchange(state.warmedUp, true)) WarmUp(window);
  // Has to live until DrawTo returns. CaptureFrame makes none, so its preparations are not held to
  // a frame's share.
  const PreparationLimit limit;
  DrawTo(window);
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
  // With 5 rows, 0 swaps with 4 and 1 with 3, and the middle row stays.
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
