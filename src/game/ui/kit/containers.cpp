// Widgets that hold and arrange other widgets.
#include "game/ui/kit/containers.h"

#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_view.h"
#include "game/ui/kit/theme.h"

namespace game::kit {
namespace {

// Builds the kit's containers. Row, Column and Grid all come from Line, which attaches a
// LayoutGroup of the right kind, while Box adds none. ScrollList and ScrollStrip share Scroll,
// which sets the LayoutGroup of its content to fit its length and so cannot take a plain Box.
Widget Line(std::string name, LayoutGroup::Kind kind, Widgets children) {
  return Widget(std::move(name), std::move(children)).Setup([kind](SceneObject& object) {
    object.Add<LayoutGroup>(kind, theme::kGap);
  });
}

Widget Scroll(Widget content, bool horizontal) {
  content.Then([horizontal](SceneObject& object) {
    RectTransform& rect = RectTransform::Of(object);
    // A vertical list spans the top edge and grows downwards from it; a horizontal strip spans the
    // left edge and grows to the right.
    rect.anchorMin = horizontal ? anchor::kBottomLeft : anchor::kTopLeft;
    rect.anchorMax = horizontal ? anchor::kTopLeft : anchor::kTopRight;
    rect.pivot = horizontal ? anchor::kLeft : anchor::kTop;
    LayoutGroup& group = *object.Get<LayoutGroup>();
    (horizontal ? group.fitWidth : group.fitHeight) = true;

    // Relies on the parent's setup, below, having added the ScrollView before this runs.
    ScrollView& view = *object.Parent()->Get<ScrollView>();
    view.content = rect;
    view.horizontal = horizontal;
    view.vertical = !horizontal;
  });
  return Widget("Scroll", {std::move(content)}).Solid().Clip().Setup([](SceneObject& object) {
    object.Add<ScrollView>();
  });
}

}  // namespace

Widget Box(Widgets children) { return Widget("Box", std::move(children)); }
Widget Row(Widgets children) { return Line("Row", LayoutGroup::Kind::Row, std::move(children)); }
Widget Column(Widgets children) { return Line("Column", LayoutGroup::Kind::Column, std::move(children)); }

Widget Grid(Vec2 cellSize, int columns, Widgets children) {
  // Comes after the setup in Line, which adds the LayoutGroup that is fetched here.
  return Line("Grid", LayoutGroup::Kind::Grid, std::move(children)).Setup([=](SceneObject& object) {
    LayoutGroup& grid = *object.Get<LayoutGroup>();
    grid.cellSize = cellSize;
    grid.columns = columns;
    grid.alignment = anchor::kTop;
  });
}

Widget Spacer() { return Widget("Spacer").Grow(); }
// Sized on both axes, so that it works in a row or a column.
Widget Space(float length) { return Widget("Space").Size(length, length); }

Widget ScrollList(Widget content) { return Scroll(std::move(content), false); }
Widget ScrollStrip(Widget content) { return Scroll(std::move(content), true); }

}  // namespace game::kit
