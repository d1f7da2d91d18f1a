// Widgets that are pictures: cards and other surfaces, icons, bars and backdrops.
#pragma once

#include "game/ui/kit/picture_names.h"
#include "game/ui/kit/theme.h"
#include "game/ui/kit/widget.h"

namespace game::kit {

// Outlined, with a highlight on top and a lip of 18 units below. A `scale` below 1 thins all three, for small cards.
Widget Card(Colour colour = theme::kPaper, Widgets children = {}, float scale = 1);
// A hollow in a card.
Widget Well(Colour colour = theme::kSand, Widgets children = {});
// Flat, rounded and maybe translucent. With a radius of half its height it is a pill.
Widget Plate(Colour colour = theme::kShade, float radius = 32, Widgets children = {});
// A round card.
Widget Disc(Colour colour, float diameter, Widgets children = {});
// A dark outlined capsule, for a read-out over a picture.
Widget Pill(float height, Widgets children = {});
// A small card around a few words.
Widget Tag(Widget label, Colour colour = theme::kDanger);
// A banner with swallow tails for a heading; 780 by 150.
Widget Ribbon(Widget label, Colour colour = theme::kSky);
// The surface of a button, without the behaviour.
Widget ButtonFace(Colour colour, Widgets children = {}, float scale = 1);
// Changes the colour of any of the above but a Plate.
void Recolour(Image& surface, Colour colour);

// A square picture, such as "icons/coin".
Widget Icon(PictureName picture, float size);
// Keeps its shape.
Widget Picture(PictureName picture);
// As Picture, for one that a record names and its reader has checked.
Widget RecordPicture(std::string sprite);
// Covers its rectangle, losing what sticks out.
Widget CoverPicture(PictureName picture);
// Repeats from the bottom left.
Widget TiledPicture(PictureName picture);
// Empty until code gives its Image a texture or a sprite.
Widget Portrait();
Widget Glow(Colour colour, float size);
// Slowly turning sunbeams, for behind a prize.
Widget Rays(Colour colour, float size);
// A turning wind-up key, for a wait.
Widget Spinner(float size = 120);
// Points down at whatever lies below it.
Widget PointingHand();

// Bind its Slider; children, such as a label, lie over it.
Widget Bar(Colour colour, float height = 48, Widgets children = {});

// These two cover the whole window and swallow taps.
Widget Dimmer(float opacity = 0.72f);
Widget Backdrop(Colour colour = theme::kWall);

}  // namespace game::kit
