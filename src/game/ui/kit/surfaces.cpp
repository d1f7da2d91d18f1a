// Widgets that are pictures.
#include "game/ui/kit/surfaces.h"

#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "game/ui/kit/containers.h"

namespace game::kit {
namespace {

// The placeholders in assets/art/kit.
constexpr Colour kFacePlaceholder = Colour::Hex(0xFF00FF), kLipPlaceholder = Colour::Hex(0x00FFFF);
// The size of the corners in the plate's art. Plate scales the art by radius over this, so a
// radius of 32 draws it at two thirds.
constexpr float kCorner = 48;

// Pictures let taps through unless a caller adds Solid, so that an icon on a button does not get
// in the button's way.
Widget Art(std::string name, std::string sprite, Image::Mode mode, Widgets children = {}) {
  return Widget(std::move(name), std::move(children)).Setup([=](SceneObject& object) {
    object.Add<Image>(sprite, mode).raycastTarget = false;
  });
}

Widget Sliced(std::string name, PictureName picture, Edges slice, float scale, Widgets children) {
  // This setup has to run after the one in Art, which adds the Image that it changes. Painted
  // relies on the same order.
  return Art(std::move(name), picture, Image::Mode::Sliced, std::move(children)).Setup([=](SceneObject& object) {
    Image& image = *object.Get<Image>();
    image.slice = slice;
    image.artScale = scale;
  });
}

Widget Painted(Widget widget, Colour colour) {
  return widget.Setup([colour](SceneObject& object) { Recolour(*object.Get<Image>(), colour); });
}

}  // namespace

void Recolour(Image& surface, Colour colour) {
  // The swaps name the art's placeholders and not the colour now shown, so a surface can be
  // recoloured any number of times. The lip follows from the face's colour.
  surface.swaps = {{kFacePlaceholder, colour}, {kLipPlaceholder, theme::Deeper(colour)}};
}

Widget Card(Colour colour, Widgets children, float scale) {
  // The bottom slice is the deepest, as it holds the lip, which must not stretch with the card.
  return Painted(Sliced("Card", "kit/card", {44, 44, 44, 54}, scale, std::move(children)), colour).Solid();
}

Widget Well(Colour colour, Widgets children) {
  return Painted(Sliced("Well", "kit/well", {34, 42, 34, 34}, 1, std::move(children)), colour);
}

Widget Plate(Colour colour, float radius, Widgets children) {
  // A plate is tinted as a whole and has no swaps, which is why Recolour does not work on it.
  return Sliced("Plate", "kit/plate", Edges::All(kCorner), radius / kCorner, std::move(children)).Tint(colour);
}

Widget Disc(Colour colour, float diameter, Widgets children) {
  return Painted(Art("Disc", "kit/disc", Image::Mode::Fit, std::move(children)), colour).Size(diameter, diameter);
}

Widget Pill(float height, Widgets children) {
  constexpr float kRim = 6;
  // The inner radius shrinks by the rim as well, so that the outline is equally thick round the
  // ends: a height of 100 gives radii of 50 and 44. The children are added last and lie over both
  // plates.
  return Plate(theme::kInk, height / 2, {Plate(theme::kNavy, height / 2 - kRim).Fill(Edges::All(kRim))})
      .Height(height)
      .With(std::move(children));
}

Widget Tag(Widget label, Colour colour) {
  // A Card is solid, so without Untouchable the tag would catch taps meant for whatever it is
  // pinned to.
  return Card(colour, {label.Fill({14, 0, 14, 8})}, 0.5f).Size(230, 62).Untouchable();
}

Widget Ribbon(Widget label, Colour colour) {
  // The label has 10 units above it and 40 below, which centres it 15 units above the ribbon's
  // middle, clear of the lower edge.
  return Painted(Sliced("Ribbon", "kit/ribbon", {100, 40, 100, 50}, 1, {label.Fill({80, 10, 80, 40})}), colour)
      .Size(780, 150);
}

Widget ButtonFace(Colour colour, Widgets children, float scale) {
  return Painted(Sliced("Face", "kit/button", {42, 38, 42, 56}, scale, std::move(children)), colour);
}

Widget Icon(PictureName picture, float size) { return Picture(picture).Size(size, size); }
Widget Picture(PictureName picture) { return Art("Picture", picture, Image::Mode::Fit); }
Widget RecordPicture(std::string sprite) { return Art("Picture", std::move(sprite), Image::Mode::Fit); }
Widget CoverPicture(PictureName picture) { return Art("Picture", picture, Image::Mode::Cover); }
Widget TiledPicture(PictureName picture) { return Art("Picture", picture, Image::Mode::Tiled); }
Widget Portrait() { return Art("Portrait", "kit/nothing", Image::Mode::Fit); }
Widget Glow(Colour colour, float size) { return Picture("kit/glow").Tint(colour).Size(size, size); }

Widget Rays(Colour colour, float size) {
  return Picture("kit/rays").Tint(colour).Size(size, size).Loop(Idle::SlowSpin);
}

Widget Spinner(float size) { return Icon("icons/windup_key", size).Loop(Idle::Spin); }
// The bob is on the icon and the half turn on the box around it, so neither motion overwrites the
// other.
Widget PointingHand() { return Box({Icon("icons/hand", 180).Loop(Idle::Bob)}).Size(180, 180).Tilt(180); }

Widget Bar(Colour colour, float height, Widgets children) {
  // The rim is an eighth of the height, held between 3 and 7 units. The default 48 gives a rim of
  // 6 and an inner radius of 18; a height of 16 would give 2 and gets 3.
  const float rim = std::clamp(height / 8, 3.f, 7.f), radius = height / 2 - rim;
  Widget fill = Painted(Sliced("Fill", "kit/bar_fill", {kCorner, kCorner, kCorner, kCorner}, radius / 64, {}), colour);
  // This waits for Then because the Slider belongs to the bar around the fill, whose own setup
  // adds it. Run earlier, the lookup would find none.
  fill.Then([](SceneObject& object) {
    Slider& slider = *object.GetInParents<Slider>();
    slider.fillRect = RectTransform::Of(object);
    // The bar starts out empty.
    slider.fillRect->anchorMax.x = 0;
  });
  return Plate(theme::kInk, height / 2, {Plate(theme::kNavy, radius, {fill}).Fill(Edges::All(rim))})
      .Named("Bar")
      .Height(height)
      .With(std::move(children))
      .Setup([](SceneObject& object) { object.Add<Slider>().SetInteractable(false); });
}

Widget Dimmer(float opacity) {
  const Colour night = Colour::Hex(0x140F2E, opacity);
  // Plain colour without a picture, so there is nothing to stretch, whatever the window's shape.
  return Widget("Dimmer").Setup([night](SceneObject& object) { object.Add<Image>(night); }).Solid().CoverScreen();
}

Widget Backdrop(Colour colour) {
  // The wallpaper repeats, but the vignette must darken the window's edges just once, so it is a
  // stretched child of its own. Only the wallpaper is painted in the colour.
  const Widget vignette = Art("Vignette", "kit/vignette", Image::Mode::Stretch);
  return Painted(Art("Backdrop", "kit/wallpaper", Image::Mode::Tiled, {vignette}), colour).Solid().CoverScreen();
}

}  // namespace game::kit
