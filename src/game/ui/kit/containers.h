// Widgets that hold and arrange other widgets.
#pragma once

#include "game/ui/kit/widget.h"

namespace game::kit {

// Lays its children over one another, the first at the back.
Widget Box(Widgets children = {});
// Across the line, a child without a size fills and one with a size is centred.
Widget Row(Widgets children = {});
Widget Column(Widgets children = {});
// With 0 columns it takes as many as fit.
Widget Grid(Vec2 cellSize, int columns, Widgets children = {});
// Takes up the spare room of a row or column.
Widget Spacer();
// A fixed gap in one.
Widget Space(float length);

// Each scrolls the Row, Column or Grid that it is given; bind that to add items later.
Widget ScrollList(Widget content);
Widget ScrollStrip(Widget content);

}  // namespace game::kit
