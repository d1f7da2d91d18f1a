// What ends up in the picture.
#include "engine/render/renderer.h"

#include "engine/animation/animator.h"
#include "engine/base/assets.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/gl.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/particle_system.h"
#include "engine/render/portrait.h"
#include "engine/scene/input.h"
#include "support/world_test.h"

namespace engine {
namespace {

// Draws small scenes into a window of 90 by 160 pixels and reads single pixels back where given
// points of the world should appear. The fixture's camera looks at the origin from above and
// behind, over a black background, and Seen captures a new frame each time unless it is handed a
// picture. Changes to the scene therefore show at the next Seen, while animation and particles
// first need frames to run. The ball glows, so its red can be compared exactly, without shading.
constexpr Colour kBlack = Colour::Hex(0), kRed = Colour::Hex(0xFF0000), kWhite;

class RendererTest : public test::WorldTest {
 protected:
  // The root and the camera are made by their member initialisers, which run before this body.
  RendererTest() {
    Screen::SetSize({90, 160});
    camera.Owner().LookAt({});
    camera.clearColour = kBlack;
  }

  Colour Seen(const Bitmap& picture, Vec3 point) const {
    const Vec2i pixel = camera.WorldToScreenPoint(point);
    // Screen points count y from the bottom and bitmap rows from the top, so the row is turned
    // over.
    return picture.At(pixel.x, picture.Size().y - 1 - pixel.y);
  }
  Colour Seen(Vec3 point) const { return Seen(CaptureFrame(), point); }

  const Model ball = Data::Parse(R"({"rig": "walker", "pieces": [
      {"sphere": 0.5, "bone": "head", "colour": "#FF0000", "glow": true}]})",
                                 "ball")
                         .As<Model>();
  const ParticleEffect drip = Data::Parse(R"({"duration": 1, "loop": true, "emitters": [
      {"sprite": "square", "rate": 20, "life": 0.5, "size": 1}]})",
                                          "drip")
                                  .As<ParticleEffect>();
  SceneObject& root = CreateObject("Root");
  Camera& camera = root.AddChild("Camera", {0, 6, -8}).Add<Camera>();
};

TEST_F(RendererTest, ThePictureAgreesWithTheCamerasPointsAndRays) {
  const Vec3 place{1.5f, 2, 0};
  root.AddChild("Ball", place).Add<ModelRenderer>(ball);
  for (const Smoothing smoothing : {Smoothing::Samples, Smoothing::Filter}) {
    SetSmoothing(smoothing);
    EXPECT_EQ(Seen(place), kRed);
    // The mirrored point must be empty, or a picture flipped sideways would go unnoticed.
    EXPECT_EQ(Seen({-1.5f, 2, 0}), kBlack);
  }

  const Vec3 onScreen = camera.WorldToScreenPoint(place);
  // The middle of the window is (45, 80), so the ball lies right of it and above.
  EXPECT_GT(onScreen.x, 45);
  EXPECT_GT(onScreen.y, 80);
  EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(onScreen), place), 1e-3f);

  camera.targetTexture = RenderTexture({64, 64});
  // With a target texture the camera's screen points are measured in that texture, so the pixel is
  // looked up there and not in the window's frame.
  CaptureFrame();
  EXPECT_EQ(Seen(camera.targetTexture.ReadBack(), place), kRed);
}

TEST_F(RendererTest, AnOrthographicViewShowsNearAndFarAtOneSize) {
  camera.orthographicSize = 4;
  SceneObject& thing = root.AddChild("Ball");
  thing.Add<ModelRenderer>(ball);
  const Vec3 aside = kRight * 1.5f;
  for (const float depth : {2.f, 60.f}) {
    const Vec3 place = camera.Owner().ToWorld(aside + kForward * depth);
    thing.SetPosition(place);
    // An orthographic size of 4 is half the height: 80 pixels for 4 units is 20 a unit, and 45 +
    // 1.5 * 20 = 75 at either depth.
    EXPECT_NEAR(camera.WorldToScreenPoint(place).x, 75, 0.01f);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint({75, 80, depth}), place), 1e-3f);
    // The ball's radius is 0.5, so 0.3 aside is inside and 0.7 outside, near as well as far.
    EXPECT_EQ(Seen(place - kRight * 0.3f), kRed);
    EXPECT_EQ(Seen(place - kRight * 0.7f), kBlack);
  }
}

TEST_F(RendererTest, MaskedAndDisabledThingsAreLeftOut) {
  auto& renderer = root.Add<ModelRenderer>(ball);
  root.layer = 15;
  camera.cullingMask = ~MaskOf(15);
  EXPECT_EQ(Seen({}), kBlack);
  camera.cullingMask = MaskOf(15);
  EXPECT_EQ(Seen({}), kRed);
  renderer.SetEnabled(false);
  EXPECT_EQ(Seen({}), kBlack);
}

TEST_F(RendererTest, ABoneCarriesItsChildrenAndItsRiders) {
  auto& renderer = root.Add<ModelRenderer>(ball);
  renderer.animator = root.Add<Animator>(
      Data::Parse(R"({"layers": [{"states": {"Lean": {"length": 1, "tracks": {"body.x": [[0, 2]]}}}}]})", "lean")
          .As<AnimatorController>());
  // The hat keeps its offset of 2 above the head while it follows, so it shows up at (2, 2, 0).
  root.AddChild("Hat", {0, 2, 0}).Add<ModelRenderer>(ball).FollowBone(renderer, "head");
  // The track moves the body, the head's ancestor, by 2 along x. A frame has to run before the
  // pose takes it up.
  RunFrames();
  EXPECT_EQ(Seen({}), kBlack);
  EXPECT_EQ(Seen({2, 0, 0}), kRed);
  EXPECT_EQ(Seen({2, 2, 0}), kRed);
}

TEST_F(RendererTest, FlatThingsAndParticlesAreBatched) {
  for (int i = 0; i < 30; ++i) {
    root.Add<Decal>();
    root.Add<BlobShadow>();
    root.Add<ParticleSystem>(drip);
  }
  root.Add<LineRenderer>().points = {{-2, 3, 0}, {2, 3, 0}};
  root.Get<LineRenderer>()->width = 0.5f;
  RunFrames(5);
  EXPECT_EQ(Seen({0, 3, 0}), kWhite);
  // Ninety flat things and effects and one line have to share two draw calls. The count is read
  // after Seen, which has drawn the frame.
  EXPECT_EQ(DrawCallCount(), 2);
}

TEST_F(RendererTest, AnEffectCatchesUpWhenDrawnAndPlaysOutWhenStopped) {
  auto& effect = root.Add<ParticleSystem>(drip);
  // Nothing is drawn during these five seconds, and yet the first picture must show the effect in
  // full flow.
  RunSeconds(5);
  EXPECT_EQ(Seen({}), kWhite);

  effect.SetEmission(false);
  // Particles live for 0.5 seconds, so 0.6 without emission outlasts the last of them.
  RunSeconds(0.6);
  EXPECT_EQ(Seen({}), kBlack);
  effect.SetEmission(true);
  RunSeconds(0.2);

  effect.Stop();
  // Stopping ends the emission but not the particles already out: the effect counts as playing
  // until they have died.
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_EQ(Seen({}), kWhite);
  RunSeconds(0.6);
  EXPECT_FALSE(effect.IsPlaying());
  EXPECT_EQ(Seen({}), kBlack);
}

TEST_F(RendererTest, BlurSpreadsThePicture) {
  root.Add<ModelRenderer>(ball);
  EXPECT_EQ(Seen({0.7f, 0, 0}), kBlack);
  camera.blur = 1;
  // The point is 0.2 outside the ball's edge, black until the blur carries some red there.
  EXPECT_GT(Seen({0.7f, 0, 0}).r, 0.05f);
}

TEST_F(RendererTest, APortraitIsKeptAndLeavesAPassUndisturbed) {
  const Texture portrait = Portrait("toys/Barbarian");
  // A second request with the same options returns the same texture; another mesh level gets one
  // of its own.
  EXPECT_EQ(portrait, Portrait("toys/Barbarian"));
  EXPECT_NE(portrait, Portrait("toys/Barbarian", {.meshLevel = 2}));

  SetOverlay([&portrait](Vec2i, const auto&) {
    // The portrait is resolved in the middle of the overlay's pass. The clear after it must still
    // reach the screen: had the portrait stayed bound as the target, its corner would turn opaque
    // red and the screen would not.
    portrait.Resolve();
    gl::Clear(kRed);
  });
  EXPECT_EQ(Seen({}), kRed);
  const Bitmap picture = portrait.ReadBack();
  // The background of a portrait is transparent and the figure in it opaque.
  EXPECT_EQ(picture.At(0, 0).a, 0);
  EXPECT_EQ(picture.At(150, 128).a, 1);
}

}  // namespace
}  // namespace engine
