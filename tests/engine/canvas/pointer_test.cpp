// Hit-testing, pointer events and the controls built on them.
#include "engine/canvas/button.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_input.h"
#include "support/canvas_test.h"

namespace engine {
namespace {

// Drives a simulated pointer, wheel and keyboard over small canvases and checks which component
// answers. Pointer positions are in screen pixels while sizes and scroll offsets are in canvas
// units, two to a pixel, so a drag of 100 pixels scrolls by 200. The spy and the forwarder are
// minimal handlers that record hover and pass a drag on to the parent. Buttons made through the
// fixture share one click counter, so a test with several buttons sees their sum.
struct HoverSpy : Component, HoverHandler {
  bool over = false;
  void OnPointerEnter(const PointerEvent&) override { over = true; }
  void OnPointerExit(const PointerEvent&) override { over = false; }
};

struct DragForwarder : Component, DragHandler {
  void OnBeginDrag(const PointerEvent&) override { Pointer::ForwardDragToParent(); }
};

class PointerTest : public test::CanvasTest {
 protected:
  Button& CountingButton(SceneObject& object) {
    auto& button = object.Add<Button>();
    button.onClick.Subscribe([this] { ++clicks; });
    return button;
  }

  // A view 400 units square onto content that starts at its top left.
  static ScrollView& Scroller(SceneObject& parent, Vec2 contentSize) {
    // The view scrolls along one axis: sideways if the content is wider than 400, otherwise up and
    // down. Content of 1000 leaves 600 units to scroll.
    SceneObject& view = Box(parent, {400, 400});
    view.Add<Mask>();
    auto& scroll = view.Add<ScrollView>();
    scroll.horizontal = contentSize.x > 400;
    scroll.vertical = !scroll.horizontal;
    scroll.content = RectTransform::Of(view.AddChild("Content")).Place(anchor::kTopLeft, contentSize);
    return scroll;
  }

  int clicks = 0;
};

TEST_F(PointerTest, WhatStopsATap) {
  struct Case {
    const char* name;
    std::function<void(SceneObject& panel)> change;
    bool clicked, caught, visible;
  };
  // The three flags are separate outcomes: whether the button is clicked, whether the pointer
  // counts as over the interface, and whether the face is drawn. A faded panel still takes taps,
  // and an inert group swallows them without a click.
  const Case cases[] = {
      {"nothing", [](SceneObject&) {}, true, true, true},
      {"faded", [](SceneObject& panel) { panel.Add<CanvasGroup>().alpha = 0; }, true, true, false},
      {"inert group", [](SceneObject& panel) { panel.Add<CanvasGroup>().interactable = false; }, false, true, true},
      {"open group", [](SceneObject& panel) { panel.Add<CanvasGroup>().blocksRaycasts = false; }, false, false, true},
      {"hidden", [](SceneObject& panel) { panel.Add<Canvas>().SetEnabled(false); }, false, false, false},
      {"deaf", [](SceneObject& panel) { panel.Add<GraphicRaycaster>().SetEnabled(false); }, false, false, true},
      {"masked", [](SceneObject& panel) { panel.Add<Mask>().inset.left = 300; }, false, false, false},
      {"squashed", [](SceneObject& panel) { panel.SetLocalScale(0); }, false, false, false},
      {"covered",
       [](SceneObject& panel) {
         // Added after the button, this box lies on top of it. It catches the tap but is not a
         // child of the button, so no click follows.
         Box(panel, {500, 500});
       },
       false, true, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    SceneObject& panel = root.AddChild("Panel");
    // The button's own object carries no box; the tap lands on its child and has to find its way
    // up to the button.
    SceneObject& face = Box(CountingButton(panel.AddChild("Button")).Owner(), {200, 200});
    each.change(panel);
    clicks = 0;
    Tap({50, 50});
    EXPECT_EQ(clicks, each.clicked ? 1 : 0);
    EXPECT_EQ(Pointer::IsOverInterface({50, 50}), each.caught);
    EXPECT_EQ(face.Get<Image>()->IsVisible(), each.visible);
    // A panel left active would lie under the next one and catch taps meant to fall through, as in
    // the open group case.
    panel.SetActive(false);
  }
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheSameLivingButton) {
  Button& button = CountingButton(Box(root, {200, 200}));
  CountingButton(Box(root, {200, 200}, {400, 0}));
  Press({50, 50});
  EXPECT_TRUE(button.IsPressed());
  MoveTo({250, 50});
  Release();
  EXPECT_FALSE(button.IsPressed());

  // The second round destroys the button while it is held, and a frame runs so that the object is
  // gone before the release. The count at the end covers both rounds.
  Press({50, 50});
  button.Owner().Destroy();
  RunFrames();
  Release();
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, HoverReachesAncestorsAndOutlastsTheDrop) {
  auto& list = Box(root, {400, 400}).Add<HoverSpy>();
  auto& tile = Box(list.Owner(), {100, 100}).Add<HoverSpy>();
  Press({400, 400});
  MoveTo({20, 20});
  EXPECT_TRUE(list.over && tile.over);
  MoveTo({150, 150});
  EXPECT_TRUE(list.over && !tile.over);
  Release();
  EXPECT_TRUE(list.over);
  // Hover survives the release itself, so whatever handles a drop can still see what lies under
  // the pointer. The next frame ends it, though the pointer has not moved.
  RunFrames();
  EXPECT_FALSE(list.over);
}

TEST_F(PointerTest, AFlingCancelsTheClickCoastsAndSpringsBackToTheEnd) {
  ScrollView& scroll = Scroller(root, {400, 1000});
  CountingButton(Box(scroll.content->Owner(), {400, 1000}));
  EXPECT_EQ(scroll.VerticalNormalisedPosition(), 1);
  Press({100, 20});
  for (int y = 40; y <= 120; y += 20) MoveTo({100, y});
  // The pointer rose from 20 to 120, and 100 pixels are 200 units: the whole way counts, including
  // the first step that turned the press into a drag.
  EXPECT_FLOAT_EQ(scroll.content->anchoredPosition.y, 200);
  Release();
  EXPECT_EQ(clicks, 0);

  float furthest = 0;
  for (int frame = 0; frame < 180; ++frame) {
    RunFrames();
    furthest = std::max(furthest, scroll.content->anchoredPosition.y);
  }
  // The content has to run past its end at 600 before it springs back, which is why the furthest
  // point is tracked frame by frame.
  EXPECT_GT(furthest, 600);
  EXPECT_EQ(scroll.VerticalNormalisedPosition(), 0);
  EXPECT_EQ(scroll.velocity, Vec2{});
}

TEST_F(PointerTest, ScrollingByWheelAndByCode) {
  ScrollView& scroll = Scroller(root, {400, 1000});
  MoveTo({100, 100});
  Input::TurnWheel(-50);
  RunFrames();
  EXPECT_EQ(scroll.content->anchoredPosition.y, 600);
  scroll.SetVerticalNormalisedPosition(0.75f);
  // A normalised position of 1 is the top and 0 the bottom, so 0.75 gives (1 - 0.75) * 600 = 150.
  EXPECT_EQ(scroll.content->anchoredPosition.y, 150);
  scroll.CentreOn(RectTransform::Of(Box(scroll.content->Owner(), {100, 100}, {0, 450})));
  // The box's centre lies at 450 + 50 = 500, halfway down the content. Less half the view, 200,
  // that gives 300.
  EXPECT_EQ(scroll.content->anchoredPosition.y, 300);

  // Content that has become shorter than the view has nothing to scroll and returns to the top.
  scroll.content->sizeDelta.y = 100;
  RunSeconds(2);
  EXPECT_EQ(scroll.content->anchoredPosition.y, 0);
}

TEST_F(PointerTest, DragsFindTheScrollViewOfTheirDirection) {
  ScrollView& outer = Scroller(root, {400, 1000});
  ScrollView& inner = Scroller(outer.content->Owner(), {1000, 400});
  // The outer view starts at the top of its 1000 units, so the inner one is raised by 600 to fill
  // the visible 400.
  inner.GetRect().anchoredPosition.y = 600;
  Box(inner.content->Owner(), {1000, 400}).Add<DragForwarder>();

  Press({100, 100});
  // The forwarder passes the drag upwards, and its main direction picks the view: 40 pixels
  // sideways against 5 up goes to the inner one, the reverse below to the outer.
  MoveTo({60, 105});
  EXPECT_TRUE(inner.IsDragging() && !outer.IsDragging());
  Release();
  Press({100, 100});
  MoveTo({105, 140});
  EXPECT_TRUE(!inner.IsDragging() && outer.IsDragging());
}

TEST_F(PointerTest, OnlyASliderWithAHandleFollowsThePointer) {
  auto& slider = Box(root, {400, 100}).Add<Slider>();
  slider.fillRect = RectTransform::Of(slider.Owner().AddChild("Fill"));
  // A value that is not a number is stored as 0. The tap that follows must leave it there, as the
  // slider has no handle yet.
  slider.SetValue(std::nanf(""));
  Tap({150, 20});
  EXPECT_EQ(slider.Value(), 0);

  slider.handle = RectTransform::Of(slider.Owner().AddChild("Handle"));
  Tap({150, 20});
  // The tap at 150 of the slider's 200 pixels sets three quarters, and 0.75 * 400 units is 300.
  EXPECT_FLOAT_EQ(slider.fillRect->Size().x, 300);
}

TEST_F(PointerTest, TypingCountsCharactersNotBytes) {
  auto& input = Box(root, {400, 100}).Add<TextInput>();
  input.label = input.Owner().AddChild("Label").Add<Text>();
  input.characterLimit = 3;
  input.password = true;
  Tap({50, 20});
  Input::Type("añéb");
  RunFrames();
  Input::PressKey(Key::Backspace);
  RunFrames();
  // The limit of three drops the "b", and Backspace takes the whole "é", which is two bytes in
  // UTF-8. Two characters remain, and the label shows a bullet for each.
  EXPECT_EQ(input.label->text, "••");

  // A tap outside the field ends the editing, so the "x" goes nowhere. The value still holds the
  // real characters behind the bullets.
  Tap({400, 400});
  Input::Type("x");
  RunFrames();
  EXPECT_EQ(input.Value(), "añ");
}

}  // namespace
}  // namespace engine
