// The framework's buttons, lists and other small widgets.
#include <gmock/gmock.h>

#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/render/decal.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/color_variant.h"
#include "game/ui/widgets/horizontal_scroll_snap.h"
#include "game/ui/widgets/mini_ftue.h"
#include "game/ui/widgets/radio_controller.h"
#include "game/ui/widgets/screen_cover.h"
#include "game/ui/widgets/scroll_effects.h"
#include "game/ui/widgets/scroll_snap.h"
#include "game/ui/widgets/super_button.h"
#include "game/ui/widgets/ui_3d_background.h"
#include "game/ui/widgets/version_number.h"
#include "support/interface_test.h"

namespace game {
namespace {

// Exercises the small widgets one at a time under a shared root, mostly by building one, acting on
// it and letting frames run before looking at the result. The list tests share a strip of four
// items and a drag made of real pointer moves. The canvas has two units to a pixel, so a drag of
// 170 pixels moves the content by 340 units.
class WidgetsTest : public test::InterfaceTest {
 protected:
  // Four items, each 400 wide, with the first in the middle of the screen.
  ScrollView& AddStrip() {
    const kit::Widgets items(4, kit::Box().Size(400, 400));
    // The padding of 340 and half an item, 200, put the first item's centre at 540, the middle of
    // a canvas 1080 units wide.
    SceneObject& strip = kit::ScrollStrip(kit::Row(items).Gap(0).Pad(Edges::Sides(340, 0))).MountIn(root);
    RunFrames();
    return *strip.Get<ScrollView>();
  }
  // In pixels, with a rest before the release so that nothing is flung.
  void DragAcross(float from, float to) {
    Press({from, 480});
    // The pointer arrives at step 10, where the fraction reaches 1. The other 30 moves stay there
    // and make the rest.
    for (int step = 1; step <= 40; ++step) MoveTo({Lerp(from, to, step / 10.f), 480});
    Release();
    RunSeconds(2);
  }
};

TEST_F(WidgetsTest, OnePressLocksEveryButtonEvenWhileTheGameIsPaused) {
  Time::SetScale(0);
  int pressed = 0;
  auto& first = Box(root, {100, 100}).Add<SuperButton>();
  auto& second = Box(root, {100, 100}).Add<SuperButton>();
  second.onAnimFinish.Subscribe([&] { ++pressed; });
  first.OnClick();
  // The looks come 0.1, 0.25, 0.6 and 0.9 seconds after the first click, each followed by a click
  // on the second button. Those at 0.1 and 0.25 fall within the lock. Had the one at 0.25 counted,
  // it would have finished by 0.6, since the click at 0.6 needs no more than 0.3 seconds.
  for (const auto& [wait, expected] : {std::pair(0.1, 0), {0.15, 0}, {0.35, 0}, {0.3, 1}}) {
    RunSeconds(wait);
    EXPECT_EQ(pressed, expected);
    second.OnClick();
  }
  EXPECT_EQ(first.Owner().LocalScale(), Vec3(1));
}

TEST_F(WidgetsTest, AButtonHiddenMidPressGetsItsSizeBackAndDoesNotAct) {
  auto& button = Box(root, {100, 100}).Add<SuperButton>();
  button.onAnimFinish.Subscribe([] { ADD_FAILURE(); });
  button.OnClick();
  // Lets the press get under way, so that the button is hidden in the middle of its animation.
  RunFrames(2);
  button.Owner().SetActive(false);
  Settle();
  EXPECT_EQ(button.Owner().LocalScale(), Vec3(1));
}

TEST_F(WidgetsTest, TheCarouselSnapsToTheNearestElementThatExists) {
  ScrollView& view = AddStrip();
  view.movement = ScrollView::Movement::Unrestricted;
  auto& snap = view.Owner().Add<ScrollSnap>();
  snap.buttonScroll = view;
  snap.buttonHolder = view.content;
  snap.horizontalLayout = view.content->Owner().Get<LayoutGroup>();
  int selected = -1;
  // Starts at element 1, which puts the content at -400.
  snap.Refresh(1, [&](int index) {
    // The screen's callback looks its card up by this index, also in the middle of a drag.
    EXPECT_TRUE(index >= 0 && index < 4) << index;
    selected = index;
  });

  // Moves the content from -400 to about -740. Element 2 sits at -800 and is nearer than element
  // 1, so the list settles there.
  DragAcross(400, 230);
  EXPECT_EQ(selected, 2);
  EXPECT_FLOAT_EQ(view.content->anchoredPosition.x, -800);
  EXPECT_FLOAT_EQ(view.content->Owner().Children()[1]->LocalScale().x, 0.7f);
  // Drags 1040 units on from -800, far past the last element, so the index has to stop at 3.
  DragAcross(530, 10);
  EXPECT_EQ(selected, 3);
}

TEST_F(WidgetsTest, ASnappingListCentresAnItemShrinksThoseAtItsEdgeAndIgnoresOneItLacks) {
  ScrollView& view = AddStrip();
  view.movement = ScrollView::Movement::Unrestricted;
  const auto& items = view.content->Owner().Children();
  for (const auto& item : items) item->Add<ScrollShrinkItem>();
  view.Owner().Add<ScrollShrink>().edgeShrinkProximity = 280;
  auto& snap = view.Owner().Add<HorizontalScrollSnap>();
  snap.NextItem();
  Settle();
  EXPECT_NEAR(RectTransform::Of(*items[1]).ScreenPosition().x, 270, 0.1);
  // With item 1 centred at 540, item 2 has its centre at 940, which is 140 from the right edge at
  // 1080. That is half the proximity of 280, hence half size. Item 3 would be at 1340, beyond the
  // edge, and shrinks to nothing.
  EXPECT_NEAR(items[2]->LocalScale().x, 0.5, 0.01);
  EXPECT_EQ(items[3]->LocalScale().x, 0);

  DragAcross(400, 230);
  EXPECT_EQ(&snap.GetSnappedItem().Owner(), items[2].get());
  EXPECT_EQ(snap.ScrollState(), HorizontalScrollSnap::ScrollStates::Idle);

  // An index outside the list holds the list still.
  const float snapped = view.content->anchoredPosition.x;
  snap.SetTargetItem(-1);
  Settle();
  EXPECT_EQ(view.content->anchoredPosition.x, snapped);
  EXPECT_EQ(snap.ScrollState(), HorizontalScrollSnap::ScrollStates::Idle);
}

TEST_F(WidgetsTest, HintsShowInTurnAndStayDismissed) {
  auto& hints = root.Add<MiniFTUE>();
  hints.ftueHierarchy = root.AddChild("Hints");
  for (const char* name : {"Buy", "Merge"}) hints.ftues.emplace_back(hints.ftueHierarchy->AddChild(name));
  for (const auto& hint : hints.ftues) {
    // Enabling shows the first hint not yet dismissed, so each round brings up the next one while
    // the other stays off.
    hints.OnEnable();
    EXPECT_TRUE(hint->ActiveInHierarchy());
    EXPECT_NE(hints.ftues[0]->ActiveSelf(), hints.ftues[1]->ActiveSelf());
    hints.MiniFTUEComplete();
  }
  hints.OnEnable();
  EXPECT_FALSE(hints.ftueHierarchy->ActiveSelf());
  // The key holds the hint's path in the scene, so renaming or moving a hint makes it count as
  // never shown.
  EXPECT_EQ(preferences.GetInt("MiniFTUE_Shown_Canvas/Hints/Merge"), 1);
  // No hint is left to complete, and the widget treats that as a caller's mistake.
  EXPECT_THROW(hints.MiniFTUEComplete(), std::logic_error);
}

TEST_F(WidgetsTest, RadioTabsShowOnePageAndStopAtTheEnds) {
  SceneObject& tabs = Instantiate({"Tabs", [](SceneObject& object) {
                                     object.Add<RadioController>().screenContainer = object;
                                     for (int i = 0; i < 3; ++i) object.AddChild("Page").Add<RadioMenu>();
                                   }});
  RadioController& radio = *tabs.Get<RadioController>();
  // A request of 3, one past the last page, lands on page 2, but 4 is refused and leaves page 1
  // open. The rows build on each other, so their order matters.
  for (const auto& [request, shown] : {std::pair(-1, 0), {1, 1}, {4, 1}, {3, 2}}) {
    radio.SetScreen(request);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tabs.Children()[i]->ActiveSelf(), i == shown) << request;
  }
}

TEST_F(WidgetsTest, AColourVariantFollowsOnlyItsOwnCategory) {
  const Colour red = Colour::Hex(0xFF0000), blue = Colour::Hex(0x0000FF);
  const auto build = [&](SceneObject& object) {
    object.Add<Image>();
    object.Add<ImageColorVariant>().variants = {red, blue};
    object.Add<Decal>();
    // The colours are in the opposite order to the image's, so one index gives the two elements
    // different colours.
    object.Add<SpriteRendererColorVariant>().variants = {blue, red};
  };
  const Image& image = *Instantiate({"Gem", build}, root).Get<Image>();
  // Listed with the rarities, it still shows the gem colour that was chosen when the rarities change.
  const Image& listed = *Instantiate({"Listed",
                                      [&](SceneObject& object) {
                                        object.Add<Image>();
                                        auto& variant = object.Add<ImageColorVariant>();
                                        variant.variants = {red, blue};
                                        // This decides which changes the variant hears of, not
                                        // whose index it reads.
                                        variant.categoryIndex = ColorVariantCategories::RarityColorTypes;
                                      }},
                                     root)
                             .Get<Image>();
  // An object without the element it colours is left alone.
  Instantiate({"Bare", [&](SceneObject& object) { object.Add<TextColorVariant>().variants = {red, blue}; }}, root);

  ColorVariantManager::SetColorIndex(ColorVariantCategories::RarityColorTypes, 1);
  EXPECT_EQ(image.colour, red);
  // The rarity index is now 1, which would be blue. Red shows that the variant was refreshed with
  // the gem index, still 0.
  EXPECT_EQ(listed.colour, red);
  ColorVariantManager::SetColorIndex(ColorVariantCategories::GemColorTypes, 1);
  EXPECT_EQ(image.colour, blue);
  EXPECT_EQ(listed.colour, red);
  EXPECT_EQ(image.Owner().Get<Decal>()->material.tint, red);
  // The gem index became 1 earlier, but the listed variant picks it up only now, when its own
  // category is refreshed.
  ColorVariantManager::RefreshAll(ColorVariantCategories::RarityColorTypes);
  EXPECT_EQ(listed.colour, blue);
}

TEST_F(WidgetsTest, TheScreenCoverTakesItsColourCallsBackOnceOnTimeAndIsSingle) {
  auto& cover = root.Add<ScreenCover>();
  cover.colorImage = root.Add<Image>();
  // The clip lasts one second and raises End as it finishes. The fade below asks for two seconds,
  // so the clip has to play at half speed and the callback is due at 2, between the looks at 1.9
  // and 2.1.
  cover.fadeAnim = kit::AddAnimator(
      root, {{"Rest", {}}, {"FadeOn", {.length = 1, .events = {{1, "End"}}}}, {"FadeOff", {.length = 1}}});
  cover.fadeAnim->On("End", Bind(cover, &ScreenCover::CoverFadeOnComplete));
  int covered = 0;
  cover.FadeOn(2, {}, [&] { ++covered; });
  EXPECT_TRUE(cover.colorImage->IsEnabled());
  EXPECT_EQ(cover.colorImage->colour, ScreenCover::kBlack);
  RunSeconds(1.9);
  EXPECT_EQ(covered, 0);
  RunSeconds(0.2);
  // A second completion for the same fade must not call back again.
  cover.CoverFadeOnComplete();
  EXPECT_EQ(covered, 1);

  // The trigger is given no reference to the cover and has to find it by itself.
  root.Add<TriggerScreenCover>().FadeOffWhite(1);
  EXPECT_EQ(cover.colorImage->colour, ScreenCover::kWhite);
  // Called by hand, as the FadeOff clip carries no event that would do it.
  cover.CoverFadeOffComplete();
  EXPECT_FALSE(cover.colorImage->IsEnabled());

  // One cover for each id.
  Instantiate({"Second", [](SceneObject& object) { object.Add<ScreenCover>(); }}, root);
  EXPECT_TRUE(Logged("ScreenCover singleton already created!"));
  expectedFaults = 1;
}

TEST_F(WidgetsTest, TheFirstBackgroundTakesTheCameraPlacesAndOneHiddenAtOnceSaysSo) {
  int hidden = 0;
  // The settings and the subscription are made inside the build function, so they are in place
  // before the background wakes. Subscribing after Instantiate would miss a background that hides
  // itself on waking.
  const auto background = [&](bool disableOnAwake) -> UI3DBackground& {
    return *Instantiate({"Background",
                         [&](SceneObject& object) {
                           auto& made = object.Add<UI3DBackground>();
                           made.disableOnAwake = disableOnAwake;
                           made.backgroundContainer = object.AddChild("Scene");
                           made.cameraAnimator = kit::AddAnimator(object, {{"Rest", {}}});
                           made.onBGDisabled.Subscribe([&] { ++hidden; });
                         }},
                        root)
                .Get<UI3DBackground>();
  };
  // The order counts: the first one made receives the camera's places, and the second stays at
  // location 0.
  const UI3DBackground& first = background(false);
  const UI3DBackground& second = background(true);
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(first.backgroundContainer->ActiveSelf());
  EXPECT_FALSE(second.backgroundContainer->ActiveSelf());
  UI3DBackgroundNotifier::SetLocation(UIBackgroundIDs::Characters);
  EXPECT_EQ(first.GetCurrentLocation(), 1);
  EXPECT_EQ(first.cameraAnimator->GetFloat("Location"), 1);
  EXPECT_EQ(second.GetCurrentLocation(), 0);
}

TEST_F(WidgetsTest, AVersionLabelWithoutItsTextIsAFault) {
  Instantiate({"Version", [](SceneObject& object) { object.Add<VersionNumber>(); }}, root);
  EXPECT_TRUE(Logged("Could not find Text component attached to 'Version'"));
  expectedFaults = 1;
}

TEST_F(WidgetsTest, ControlsInAFlungListWaitUntilItHasSlowedDown) {
  ScrollView& strip = AddStrip();
  CanvasGroup& controls = strip.content->Owner().Add<CanvasGroup>();
  strip.Owner().Add<ScrollInteractableDisabler>().targetCanvasGroups = {controls};
  // Sets the speed directly, in place of a fling by the pointer.
  strip.velocity = {-500, 0};
  RunFrames(2);
  EXPECT_FALSE(controls.interactable);
  RunSeconds(5);
  EXPECT_TRUE(controls.interactable);
}

}  // namespace
}  // namespace game
