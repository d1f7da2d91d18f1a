// What the canvas puts on the screen, and that all the art can be drawn.
#include <thread>

#include "engine/base/assets.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/renderer.h"
#include "support/canvas_test.h"

namespace engine {
namespace {

constexpr Colour kRed = Colour::Hex(0xFF0000), kBlue = Colour::Hex(0x0000FF), kBlack = Colour::Hex(0x000000);

class CanvasDrawingTest : public test::CanvasTest {
 protected:
  // The black backdrop covers the whole screen, so wherever a test draws nothing the pixel is
  // known.
  CanvasDrawingTest() { root.AddChild("Backdrop").Add<Image>(kBlack).GetRect().coversScreen = true; }

  // Frames run first so that changes made to the scene are in effect before the picture is taken.
  void Capture() {
    RunFrames();
    frame = CaptureFrame();
  }

  // The point is in pixels from the bottom left.
  testing::AssertionResult Shows(Vec2i point, Colour expected) const {
    // Bitmap rows count from the top while the tests count from the bottom, hence the flip.
    const Colour seen = frame.At(point.x, frame.Size().y - 1 - point.y);
    // The distance spans all four channels, and 0.03 is under 8 steps of 255, enough for rounding
    // and blending.
    if (glm::distance(seen.AsVec4(), expected.AsVec4()) < 0.03f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("it is {} {} {}", seen.r, seen.g, seen.b);
  }

  Bitmap frame;
};

// The canvas is 540 pixels wide here, centred in 740, so it starts at pixel 100, and two units
// make one pixel. The red box would reach from 0 to 200 but is cut at 100. The window spans 150 to
// 250: at 175 its half-faded blue mixes with red, at 249 with black, and at 250 the mask has
// ended.
TEST_F(CanvasDrawingTest, OrderFadingAndClipping) {
  Screen::SetSize({740, 960});
  Box(root, {400, 200}, {-200, 0}).Get<Image>()->colour = kRed;
  SceneObject& window = Box(root, {200, 200}, {100, 0});
  // The window's own image is switched off, yet its mask must still clip the wider blue child.
  window.Get<Image>()->SetEnabled(false);
  window.Add<Mask>();
  window.Add<CanvasGroup>().alpha = 0.5f;
  Box(window, {800, 200}).Get<Image>()->colour = kBlue;
  Capture();

  EXPECT_TRUE(Shows({99, 50}, kBlack));
  EXPECT_TRUE(Shows({100, 50}, kRed));
  EXPECT_TRUE(Shows({175, 50}, {0.5f, 0, 0.5f}));
  EXPECT_TRUE(Shows({249, 50}, {0, 0, 0.5f}));
  EXPECT_TRUE(Shows({250, 50}, kBlack));
}

TEST_F(CanvasDrawingTest, FillsUncoverTheRightQuarters) {
  struct Case {
    Image::Fill fill;
    float amount;
    // Clockwise from the top right.
    std::array<bool, 4> covered;
  };
  const Vec2i quarters[] = {{75, 75}, {75, 25}, {25, 25}, {25, 75}};
  Image& image = *Box(root, {200, 200}).Get<Image>();
  // Horizontal fills from the left and vertical from the bottom. Radial turns clockwise from the
  // top, and the sampled points lie at 0.125, 0.375, 0.625 and 0.875 of the turn: 0.2 passes only
  // the first, 0.7 the first three.
  for (const Case& each : {Case{Image::Fill::Horizontal, 0.5f, {false, false, true, true}},
                           Case{Image::Fill::Vertical, 0.5f, {false, true, true, false}},
                           Case{Image::Fill::Radial, 0.2f, {true, false, false, false}},
                           Case{Image::Fill::Radial, 0.7f, {true, true, true, false}}}) {
    image.fill = each.fill;
    image.fillAmount = each.amount;
    Capture();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Shows(quarters[i], each.covered[i] ? Colour{} : kBlack)) << each.amount;
  }
}

TEST_F(CanvasDrawingTest, OnlyAnOpaqueCoverSparesWhatIsBeneath) {
  CreateObject("Camera").Add<Camera>();
  CreateObject("Toy").AddChild("Body", {0, 0, 5}).Add<ModelRenderer>("toys/Barbarian");
  Image& cover = root.AddChild("Cover").Add<Image>("kit/wallpaper", Image::Mode::Tiled);
  cover.GetRect().coversScreen = true;
  auto& fade = cover.Owner().Add<CanvasGroup>();
  Capture();
  // One call means that nothing beneath the cover was drawn. A slight fade, or a sprite that
  // leaves parts of the screen open, brings back a second.
  EXPECT_EQ(DrawCallCount(), 1);
  fade.alpha = 0.9f;
  Capture();
  EXPECT_EQ(DrawCallCount(), 2);
  fade.alpha = 1;
  cover.sprite = "icons/coin";
  Capture();
  EXPECT_EQ(DrawCallCount(), 2);
}

TEST_F(CanvasDrawingTest, WhatAFrameHasNoTimeToPrepareComesInTheNext) {
  // Painting this takes 30 ms, more than a frame may spend on preparing textures. Its box is added
  // first, so the quick one behind it in the queue has to wait.
  const Texture slow({1, 1}, [](auto&) { std::this_thread::sleep_for(std::chrono::milliseconds(30)); });
  bool painted = false;
  Box(root, {200, 200}).Get<Image>()->texture = slow;
  Box(root, {200, 200}).Get<Image>()->texture = Texture({1, 1}, [&painted](auto&) { painted = true; });
  RunFrames();
  DrawFrame();
  EXPECT_FALSE(painted);
  DrawFrame();
  EXPECT_TRUE(painted);
}

TEST_F(CanvasDrawingTest, SwappedColoursApplyToOneImageOnly) {
  const Colour original = Colour::Hex(0xFF00FF);
  for (const float x : {0.f, 200.f}) {
    Image& disc = *Box(root, {200, 200}, {x, 0}).Get<Image>();
    disc.sprite = "kit/disc";
    // Swaps are not chained: the original becomes red and stays red, although red itself is mapped
    // to blue. The second disc shares the sprite and must keep its colour.
    if (x == 0) disc.swaps = {{original, kRed}, {kRed, kBlue}};
  }
  Capture();
  EXPECT_TRUE(Shows({50, 50}, kRed));
  EXPECT_TRUE(Shows({150, 50}, original));
}

TEST_F(CanvasDrawingTest, AScreenTakesOneBatchAndSurvivesTheAtlasFillingUp) {
  Capture();
  // The baseline is measured rather than assumed, so the later check means that sprites, outlined
  // text and large digits all joined the batch already there.
  const int callsWhenBare = DrawCallCount();
  for (int i = 0; i < 8; ++i) {
    SceneObject& row = Box(root, {400, 100}, {0, 100 * i});
    row.Get<Image>()->sprite = "icons/coin";
    row.Add<Text>("Row " + std::to_string(i), TextStyle{.outlineWidth = 4});
  }
  auto& counter = Box(root, {1080, 500}, {0, 1000}).Add<Text>("1000", TextStyle{.fontSize = 400});
  counter.colour = kRed;
  Capture();
  EXPECT_EQ(DrawCallCount(), callsWhenBare);

  const Bitmap first = frame;
  // Counting down ends at 1000, the text of the first picture, so after a hundred other large
  // numbers have gone through the atlas the screen must look the same again.
  for (int count = 1100; count >= 1000; --count) {
    counter.text = std::to_string(count);
    Capture();
  }
  for (int y = 0; y < 960; ++y) {
    // Bitmap row y is passed as 959 - y because Shows flips it back. ASSERT stops at the first
    // differing pixel instead of listing half a million.
    for (int x = 0; x < 540; ++x) ASSERT_TRUE(Shows({x, 959 - y}, first.At(x, y))) << x << ',' << y;
  }
}

TEST(Art, EveryFileCanBeDrawn) {
  for (const std::string& file : Assets::List("art")) {
    if (file.ends_with(".svg")) {
      // The small size keeps the pass over all the art quick; only failures to read or draw a file
      // matter here, not the look.
      EXPECT_NO_THROW(RasteriseSvg(file, {16, 16})) << file;
    }
  }
}

}  // namespace
}  // namespace engine
