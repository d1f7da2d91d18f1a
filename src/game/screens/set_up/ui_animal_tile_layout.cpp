// The looks of a barracks tile and of the label over a held unit.
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "game/screens/collection/unit_card_widgets.h"
#include "game/screens/set_up/ui_animal_tile.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/stars_container.h"

namespace game {
namespace {

using namespace kit;

// Describes three templates: the barracks tile, the picture tile and the label over a held unit.
// Both tiles share the same look, which fills the component's portrait, background, name and
// stars. Only the barracks tile also gets a merge badge, an animator and a button, so the picture
// tile's references to the first two stay empty and UI_AnimalTile checks for that.
Widget TileLook(UI_AnimalTile& tile) {
  return Picture("kit/nothing")
      .Size(kBarracksTileSize)
      .Into(tile.background)
      .Then([&tile](SceneObject&) { tile.background->mode = Image::Mode::Stretch; })
      .With({
          Portrait().Size(156, 156).At(anchor::kTop, {0, -8}).Into(tile.portrait),
          Label(Type::Small).FontSize(30).Across(0, 40, 50, 10).Into(tile.nameLabel),
          RankStarsRow(34).At(anchor::kBottom, {0, 18}).Into(tile.stars),
      });
}

void AnimateTile(UI_AnimalTile& tile) {
  // Idle sets scale and fade outright, which undoes the 0.9 and 0.35 that "Lifted" leaves behind.
  const auto rest = [](SceneObject& object, float) {
    object.SetLocalScale(1);
    Fade(object, 1);
  };
  const auto lifted = [](SceneObject& object, float) {
    object.SetLocalScale(0.9f);
    Fade(object, 0.35f);
  };
  const auto beckon = [](SceneObject& object, float progress) {
    // The scale runs from 0.98 up to 1.08 at the halfway point and back to 0.98, so the loop joins
    // without a jump.
    object.SetLocalScale(1.08f - std::abs(progress - 0.5f) * 0.2f);
  };
  // "Merging" raises its event at its end and then moves on to "OnIdle" by itself. "Lifted" is
  // entered through the "Inactive" flag, which Lift sets and ShowIdle clears.
  tile.animator = AddAnimator(tile.Owner(),
                              {{"OnIdle", {.drive = rest}},
                               {"Lifted", {.drive = lifted}},
                               {"MergingHighlight", {.length = 0.6f, .loop = true, .drive = beckon}},
                               {"Merging", {.length = 0.45f, .events = {{1, "EndMerging"}}, .drive = Punch}, "OnIdle"}},
                              {{.to = "Lifted", .when = "Inactive"}});
  // The name has to match the event in the "Merging" state. Without this call isMerging_ would
  // stay set, and the tile would ignore hovering and skip its return to idle.
  tile.animator->On("EndMerging", Bind(tile, &UI_AnimalTile::EndMerging));
}

}  // namespace

Template BarracksTileTemplate() {
  return {"Tile", [](SceneObject& object) {
            auto& tile = object.Add<UI_AnimalTile>();
            TileLook(tile)
                .Solid()
                .With({Disc(theme::kPaper, 60, {Icon("icons/merge", 42).At(anchor::kCentre, {0, 3})})
                           .At(anchor::kTopRight, {6, 6})
                           .Loop(Idle::Pulse)
                           .Into(tile.mergeNotifier)})
                .BuildOn(object);
            AnimateTile(tile);
            // The button reports the click, but PlaceAnimal acts on it only if clicked_ still
            // stands.
            object.Add<Button>().onClick.Subscribe(&tile, &UI_AnimalTile::PlaceAnimal);
          }};
}

Template PictureTileTemplate() {
  return {"PictureTile",
          [](SceneObject& object) { TileLook(object.Add<UI_AnimalTile>()).Untouchable().BuildOn(object); }};
}

Template HeldUnitLabelTemplate() {
  return {"HeldUnitLabel", [](SceneObject& object) {
            auto& label = object.Add<AnimalInfoPreviewOnScreen>();
            Plate(theme::kShade, 32,
                  {Label(Type::Small).Across(1, 52, -6, 16).Into(label.name),
                   RankStarsRow(40).At(anchor::kBottom, {0, 14}).Into(label.stars)})
                .Size(300, 116)
                .BuildOn(object);
          }};
}

}  // namespace game
