// Widgets that are text.
#include "game/ui/kit/labels.h"

#include "engine/canvas/text.h"
#include "game/ui/kit/containers.h"
#include "game/ui/kit/surfaces.h"
#include "game/ui/localisation/ui_loc_label_base.h"

namespace game::kit {
namespace {

// Labels are designed at 30 units and up; only a long translation in a tight place gets this small.
constexpr float kSmallestSize = 20;

// The enumerators' order in Type matters twice: each one's number picks its size from kSizes, and
// those before Lead get the white, outlined look. A new type needs a size at the same place, or
// `at` throws.
void AddText(SceneObject& object, std::string content, Type type) {
  constexpr std::array<float, 7> kSizes{76, 56, 44, 34, 50, 42, 34};
  const bool outlined = type < Type::Lead;
  TextStyle style;
  style.fontSize = kSizes.at(static_cast<std::size_t>(type));
  style.minFontSize = kSmallestSize;
  style.wrap = type == Type::Body || type == Type::Caption;
  if (outlined) {
    // The outline and the shadow grow with the letters: Title at 76 units gets an outline of 7.7,
    // Small at 34 gets 4.55.
    style.outlineWidth = 2 + style.fontSize * 0.075f;
    style.shadowOffset = {0, -style.fontSize * 0.07f};
    style.outlineColour = style.shadowColour = theme::kInk;
  }
  Text& text = object.Add<Text>(std::move(content), style);
  text.colour = outlined ? theme::kWhite : theme::kInk;
  text.raycastTarget = false;
}

}  // namespace

Widget Value(std::string text, Type type) {
  // The lambda keeps its own copy of the text and hands AddText another, so one widget can be
  // built repeatedly.
  return Widget("Value").Setup([=](SceneObject& object) { AddText(object, text, type); });
}

Widget Label(LocIDs id, Type type) {
  return Value({}, type).Named("Label").Setup([id](SceneObject& object) { object.Add<UILocLabelText>(id); });
}

Widget Label(Type type) {
  return Value({}, type).Named("Label").Setup(
      [](SceneObject& object) { object.Add<UILocLabelText>(LocIDs::Generic_Replacement, Substrings{""}); });
}

Widget Amount(PictureName icon, Widget label, float iconSize) {
  return Row({Icon(icon, iconSize), std::move(label)}).Named("Amount").Gap(10);
}

Widget Counter(Colour colour, float diameter, std::string text) {
  const Widget number = Value(std::move(text), diameter > 100 ? Type::Heading : Type::Small);
  // The larger space below lifts the number off the disc's lip. A disc of 100 leaves 12 at each
  // side and 10 below.
  return Disc(colour, diameter, {Widget(number).Fill({diameter * 0.12f, 0, diameter * 0.12f, diameter * 0.1f})});
}

Widget Speech(LocIDs id) {
  // The bottom takes 42 because the card's lip uses 18 of it, which leaves the same 24 as on top.
  return Card(theme::kPaper, {Label(id, Type::Lead).Wrap().Fill({40, 24, 40, 42})}).Size(760, 220);
}

Widget EmptyState(PictureName icon, LocIDs id, Type type) {
  // Wrap is asked for here since AddText turns it on for Body and Caption only, and the default is
  // Strong.
  return Column({Icon(icon, 150).Tint(theme::kWhite.WithAlpha(0.75f)), Label(id, type).Wrap()})
      .Named("Empty")
      .Pad(theme::kMargin);
}

}  // namespace game::kit
