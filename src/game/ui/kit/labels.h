// Widgets that are text. Every label shrinks to fit.
#pragma once

#include "game/ui/kit/picture_names.h"
#include "game/ui/kit/widget.h"
#include "game/ui/localisation/loc_ids.h"

namespace game::kit {

enum class Type {
  // White with an ink outline, for pictures and colours: 76, 56, 44 and 34 units.
  Title,
  Heading,
  Strong,
  Small,
  // Ink, for paper: 50, 42 and 34 units. Body and Caption break into lines.
  Lead,
  Body,
  Caption
};

// A row of the text table. Bind its UILocLabelBase to change the row or its substitutions.
Widget Label(LocIDs id, Type type = Type::Strong);
// A label whose row code will choose.
Widget Label(Type type = Type::Strong);
// Text that is the same in every language, such as a number. Bind its Text.
Widget Value(std::string text = {}, Type type = Type::Strong);
// An icon and a label side by side, as for a price. Binding it finds the icon's Image and the label.
Widget Amount(PictureName icon, Widget label = Value(), float iconSize = 60);
// A number on a disc. Bind its Text.
Widget Counter(Colour colour, float diameter, std::string text = {});
// A lesson's words on a paper card.
Widget Speech(LocIDs id);
// What a list shows when it has nothing in it.
Widget EmptyState(PictureName icon, LocIDs id, Type type = Type::Strong);

}  // namespace game::kit
