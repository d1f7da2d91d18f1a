// Widgets for layouts that show a unit.
#include "game/screens/collection/unit_card_widgets.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/screens/collection/rarity_style.h"
#include "game/screens/collection/toy_turntable.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/stars_container.h"

namespace game {
using namespace kit;

namespace {

// The width that the card's art and the measures below are drawn for.
constexpr float kArtWidth = 300;
// Also fixes the row's width: stars of 52 make a box 260 wide.
constexpr int kStars = 5;

// The scale is the card's width over kArtWidth, so a card 300 wide has a portrait of 256.
Widget CardPortrait(float scale) { return Portrait().Size(Vec2(256 * scale)).At(anchor::kTop, {0, -30 * scale}); }

Widget CardName(float scale) { return Label().FontSize(38 * scale).Across(0, 66 * scale, 24 * scale, 20 * scale); }

// Repeats the portrait and name in the places they have on the normal face, but binds them to the
// tile's own locked fields, so both faces can be filled separately.
Widget LockedLook(UI_AnimalTileCollection& tile, float scale) {
  return Picture("cards/locked")
      .With({CardPortrait(scale).Tint(Colour::Hex(0, 0.6f)).Into(tile.iconLocked),
             CardName(scale).Tint(Colour::Hex(0xD5D3EC)).Into(tile.nameLocked),
             Icon("icons/lock", 84 * scale).At(anchor::kTopRight, Vec2{-14, -14} * scale)})
      .Into(tile.lockedContainer);
}

}  // namespace

Widget RankStarsRow(float starSize) {
  return Box().Named("Stars").Size(starSize * kStars, starSize).Then([starSize](SceneObject& object) {
    auto& container = object.Add<StarsContainer>();
    // One icon is copied five times, and each copy is bound to the same container.stars.
    Widgets stars(kStars, Icon("icons/star", starSize).Into(container.stars));
    // The number never drops below 30: stars of 52 give 39, while stars of 36 would give 27 and
    // get 30.
    const Widget number = Value().FontSize(std::max(starSize * 0.75f, 30.f)).Into(container.starShieldText);
    Mount(object, {Row(std::move(stars)).Gap(-0.06f * starSize),
                   Icon("icons/shield", starSize * 1.5f).With({number}).Into(container.starShield).Hidden()});
  });
}

UI_AnimalTileCollection& BuildUnitCard(SceneObject& card, float width, CardUse use) {
  auto& tile = card.Add<UI_AnimalTileCollection>();
  // A card 316 wide gives about 1.05, which turns the name's 38 into about 40.
  const float scale = width / kArtWidth;
  Widget look = Picture("cards/normal")
                    .Size(width, width * kUnitCardAspect)
                    .With({CardPortrait(scale).Into(tile.iconActive), CardName(scale).Into(tile.nameText)})
                    .Into(tile.background);
  // A reveal card binds the stars but no amount or locked parts, and cannot be pressed; the other
  // uses bind no stars.
  if (use == CardUse::Reveal) {
    look.With({RankStarsRow(52 * scale).At(anchor::kBottom, {0, 88 * scale}).Into(tile.stars)});
  } else {
    const Widget owned = Amount("icons/cards", Value().FontSize(36 * scale).Into(tile.amount), 44 * scale);
    look.With(
        {Plate(theme::kShade, 28 * scale, {owned}).Size(Vec2{140, 56} * scale).At(anchor::kBottom, {0, 96 * scale}),
         LockedLook(tile, scale)});
    // Wrapped last, so that the press area takes in the amount and the locked look as well.
    look = Pressable("Card", look, Bind(tile, &UI_AnimalTileCollection::OpenDetails));
  }
  look.BuildOn(card);
  return tile;
}

// The card is built when the widget is, after this call has returned, so the width is captured by
// value.
Widget UnitCard(float width) {
  return Widget("Card").Setup([width](SceneObject& card) { BuildUnitCard(card, width); });
}

Widget RarityTag(EnumArray<AnimalRarity, Ref<SceneObject>>& backings, Ref<UILocLabelBase>& text) {
  Widgets layers;
  // The backings share one box, so showing a rarity means showing its backing and hiding the
  // others.
  for (const AnimalRarity rarity : EnumValues<AnimalRarity>()) {
    layers.push_back(Card(RarityColour(rarity), {}, 0.7f).Into(backings[rarity]).Hidden());
  }
  // Added last, to lie over whichever backing is shown.
  layers.push_back(Label().Fill({20, 4, 20, 14}).Into(text));
  return Box(std::move(layers)).Size(340, 88);
}

Widget Turntable(float size, float boxSize) {
  return Widget("Turntable").Size(size, size).Setup([boxSize](SceneObject& view) { BuildToyTurntable(view, boxSize); });
}

}  // namespace game
