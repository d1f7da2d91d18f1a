// Anchors, layout groups and the fitting of text.
#include "engine/canvas/layout_group.h"
#include "engine/canvas/text.h"
#include "support/canvas_test.h"

namespace engine {
namespace {

using Layout = test::CanvasTest;

// Builds small trees of canvas objects, gives them anchors, layout groups or text, and compares
// the rectangles and font sizes that result. Sizes are set in canvas units while LiesAt takes
// pixels, with y growing upwards; at the fixture's scale two units make a pixel, so a box of 200
// units spans 100 pixels. LiesAt adds the errors of the lower and upper corners, allows less than
// 0.01 in total and reports the real rectangle on failure.
testing::AssertionResult LiesAt(SceneObject& object, Rect pixels) {
  const Rect actual = RectTransform::Of(object).ScreenRect();
  if (glm::distance(actual.min, pixels.min) + glm::distance(actual.max, pixels.max) < 0.01f) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << fmt::format("it spans {},{} to {},{}", actual.min.x, actual.min.y, actual.max.x,
                                                    actual.max.y);
}

TEST_F(Layout, TallWindowsStretchTheCanvasAndWideOnesCentreIt) {
  SceneObject &bar = root.AddChild("Bar"), &dimmer = root.AddChild("Dimmer");
  RectTransform::Of(bar).StretchAcross(1, 200);
  RectTransform::Of(dimmer).coversScreen = true;

  Screen::SetSize({540, 1200});
  EXPECT_TRUE(LiesAt(bar, {{0, 1100}, {540, 1200}}));
  // Here the height sets the scale: 960 pixels hold 1920 units, the 1080 units of width take 540
  // pixels, and (1000 - 540) / 2 leaves a margin of 230 on either side, which the dimmer ignores.
  Screen::SetSize({1000, 960});
  EXPECT_TRUE(LiesAt(bar, {{230, 860}, {770, 960}}));
  EXPECT_TRUE(LiesAt(dimmer, {{0, 0}, {1000, 960}}));
}

TEST_F(Layout, ScaleAndRotationApplyAboutThePivot) {
  SceneObject& parent = Box(root, {200, 100}, {400, 400});
  parent.SetLocalScale(2);
  parent.SetLocalRotation(FromEuler({0, 0, 90}));
  // Doubled, the box is 200 by 100 pixels from its pivot at (200, 200). The quarter turn sends its
  // width upwards and its height to the left.
  EXPECT_TRUE(LiesAt(parent, {{100, 200}, {200, 400}}));

  RectTransform& child = RectTransform::Of(Box(parent, {10, 10}));
  child.SetScreenPosition({33, 44});
  EXPECT_LT(glm::distance(child.ScreenPosition(), {33, 44}), 0.01f);
}

TEST_F(Layout, ARowSharesSpareRoomAndSkipsWhatIsNotInIt) {
  SceneObject& row = Box(root, {1000, 200});
  row.Add<LayoutGroup>(LayoutGroup::Kind::Row, 20.f).padding = Edges::All(10);
  SceneObject& fixed = Box(row, {100, 100});
  Box(row, {300, 100}).SetActive(false);
  SceneObject& badge = Box(row, {40, 40});
  badge.Add<LayoutElement>().ignoreLayout = true;
  SceneObject &third = row.AddChild("Third"), &rest = row.AddChild("Rest");
  third.Add<LayoutElement>().flexible.x = 1;
  rest.Add<LayoutElement>().flexible.x = 2;
  RectTransform::Of(third).offset = {0, 100};
  RunFrames();

  // In units, 1000 less the padding of 20, two gaps of 20 and the fixed 100 leaves 840 to share
  // 1:2, so 280 and 560, or 140 and 280 pixels. The offset then lifts the third child by 50 pixels
  // without moving its neighbours.
  EXPECT_TRUE(LiesAt(fixed, {{5, 25}, {55, 75}}));
  EXPECT_TRUE(LiesAt(third, {{65, 55}, {205, 145}}));
  EXPECT_TRUE(LiesAt(rest, {{215, 5}, {495, 95}}));
  EXPECT_TRUE(LiesAt(badge, {{0, 0}, {20, 20}}));

  fixed.SetParent(root, false);
  EXPECT_TRUE(LiesAt(fixed, {{0, 0}, {50, 50}}));
}

TEST_F(Layout, AHiddenColumnFitsItsGridOnlyWhenAsked) {
  SceneObject& column = Box(root, {340, 10});
  column.Add<Canvas>().SetEnabled(false);
  column.Add<LayoutGroup>().fitHeight = true;
  SceneObject& grid = column.AddChild("Grid");
  grid.Add<LayoutGroup>(LayoutGroup::Kind::Grid, 20.f).alignLastRow = true;
  for (int i = 0; i < 4; ++i) grid.AddChild("Cell");
  RunFrames();
  // Frames pass over a group under a disabled canvas, so the column still has the height it was
  // made with.
  EXPECT_EQ(RectTransform::Of(column).Size().y, 10);

  UpdateLayout(grid);
  // Updating the grid also refits the column above it: two rows of 100 and a gap of 20 make 220
  // units, or 110 pixels.
  EXPECT_TRUE(LiesAt(column, {{0, 0}, {170, 110}}));
  EXPECT_TRUE(LiesAt(*grid.Children()[2], {{120, 60}, {170, 110}}));
  // The fourth cell is alone in the last row and is centred there: (340 - 100) / 2 is 120 units,
  // or 60 pixels.
  EXPECT_TRUE(LiesAt(*grid.Children()[3], {{60, 0}, {110, 50}}));
}

TEST_F(Layout, AWrappedTextMakesItsColumnTaller) {
  SceneObject& column = Box(root, {300, 0});
  column.Add<LayoutGroup>().fitHeight = true;
  auto& label = column.AddChild("Label").Add<Text>("Toys", TextStyle{.fontSize = 50, .wrap = true});
  RunFrames();
  EXPECT_NEAR(RectTransform::Of(column).Size().y, 60, 1);

  label.text = "Wonderful clockwork soldiers";
  RunFrames();
  // A line is 1.2 times the font size, so three wrapped lines at 50 make 180.
  EXPECT_NEAR(RectTransform::Of(column).Size().y, 180, 1);
  EXPECT_EQ(label.FittedFontSize(), 50);
}

TEST_F(Layout, TextShrinksToItsMinimumAndThenOverflows) {
  for (const bool wrap : {false, true}) {
    auto& label = Box(root, {300, 80}).Add<Text>("Go", TextStyle{.fontSize = 60, .minFontSize = 25, .wrap = wrap});
    EXPECT_EQ(label.FittedFontSize(), 60);
    label.text = "Wind the whole army";
    EXPECT_LT(label.FittedFontSize(), 40);
    EXPECT_FALSE(label.Overflows());
    label.text = "Wind the whole army up and send it marching over the bedroom floor";
    EXPECT_EQ(label.FittedFontSize(), 25);
    EXPECT_TRUE(label.Overflows());
  }
}

TEST_F(Layout, EveryScriptHasGlyphsAndTheSameLineHeight) {
  auto& label = root.Add<Text>("", TextStyle{.fontSize = 50});
  for (const char* sample : {"Größe", "Игрушки", "おもちゃ", "장난감", "玩具", "ของเล่น", "ألعاب"}) {
    label.text = sample;
    EXPECT_FALSE(label.HasMissingGlyphs()) << sample;
    EXPECT_NEAR(label.ContentHeight(1000), 60, 1) << sample;
  }
  // This code point lies in a private use plane, where no standard character is assigned.
  label.text = "\U000FFFF0";
  EXPECT_TRUE(label.HasMissingGlyphs());
}

}  // namespace
}  // namespace engine
