// Rows, columns and grids. Widths are settled first, because the height of a wrapped text depends on its width.
#include "engine/canvas/layout_group.h"

#include <numeric>

#include "engine/base/numbers.h"
#include "engine/base/run_state.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/canvas_walk.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr int kX = 0, kY = 1;

// What a child asks for on one axis.
struct Wish {
  // Never negative when it comes from a LayoutElement or a sizeDelta, because WishOf takes those
  // only when they are at least 0 and above 0 respectively.
  float size = 0;
  float flexible = 0;
  // Set when the size was measured rather than given. Such a child yields when room is short,
  // while a given size is kept unless the child is also flexible.
  bool fromContent = false;
  bool fillsAcross = false;
};

// A child's own layout group hides its graphics here: they are measured only where there is no
// group. The width matters only to heights. As the group's measures call WishOf on its members in
// turn, one question may run down a whole tree of nested groups.
float ContentSize(const RectTransform::Parts& parts, int axis, float width) {
  if (parts.layout) return axis == kX ? parts.layout->ContentWidth() : parts.layout->ContentHeight(width);
  float size = 0;
  for (const auto& graphic : parts.graphics) {
    size = std::max(size, axis == kX ? graphic->ContentWidth() : graphic->ContentHeight(width));
  }
  return size;
}

Wish WishOf(const RectTransform& child, int axis, float width = 0) {
  const auto& parts = child.GetParts();
  const float flexible = parts.element ? parts.element->flexible[axis] : 0;
  // A preferred size of 0 counts as a real wish; only a negative one falls through to the child's
  // own size.
  if (parts.element && parts.element->preferred[axis] >= 0) {
    return {parts.element->preferred[axis], flexible, false, flexible > 0};
  }
  // Fit writes the sizeDelta of a fitted group, so that number is an earlier result and no wish.
  // Reading it here would hold the group to its old size when its content changes.
  const bool fitted = parts.layout && (axis == kX ? parts.layout->fitWidth : parts.layout->fitHeight);
  const bool anchorsMeet = child.anchorMin[axis] == child.anchorMax[axis];
  if (anchorsMeet && !fitted && child.sizeDelta[axis] > 0) {
    return {child.sizeDelta[axis], flexible, false, flexible > 0};
  }
  return {ContentSize(parts, axis, width), flexible, true, flexible > 0 || (!anchorsMeet && !fitted)};
}

// Only measured sizes are capped. In a room of 300, a text that wants 500 gets 300, but a child
// with a sizeDelta of 500 keeps it and sticks out.
float SizeAcross(const Wish& wish, float room) {
  if (wish.fillsAcross) return room;
  return wish.fromContent ? std::min(wish.size, room) : wish.size;
}

// The caller has already taken the gaps out of the room. With room 300, a fixed 100 and two
// content-sized children of flexible 1 and 3 start as 100, 0, 0; the spare 200 then makes them
// 100, 50, 150.
std::vector<float> SizesAlong(const std::vector<Wish>& wishes, float room) {
  // Flexible children start from nothing rather than from their content, so that equal shares give equal sizes.
  std::vector<float> sizes;
  float shares = 0, yielding = 0;
  for (const Wish& wish : wishes) {
    sizes.push_back(wish.flexible > 0 && wish.fromContent ? 0 : wish.size);
    // From here on, room is what is left over, and below zero it is the shortfall.
    room -= sizes.back();
    shares += wish.flexible;
    if (wish.fromContent || wish.flexible > 0) yielding += sizes.back();
  }
  for (std::size_t i = 0; i < wishes.size(); ++i) {
    if (room > 0 && shares > 0) {
      sizes[i] += room * wishes[i].flexible / shares;
    } else if (room < 0 && yielding > 0 && (wishes[i].fromContent || wishes[i].flexible > 0)) {
      // All that yield shrink by the same factor. With room 300, a fixed 200 and two contents of
      // 100 fall short by 100 out of a yielding 200, so the factor is 0.5 and the sizes are 200,
      // 50, 50. The factor stops at 0, so fixed sizes can still overflow.
      sizes[i] *= std::max(0.f, 1 + room / yielding);
    }
  }
  return sizes;
}

// The test also guards the empty case, where count - 1 would wrap round to a huge unsigned number.
float Gaps(std::size_t count, float spacing) { return count > 1 ? static_cast<float>(count - 1) * spacing : 0; }
float Span(std::size_t count, float size, float spacing) {
  return static_cast<float>(count) * size + Gaps(count, spacing);
}
// Rounds up: 7 cells in 3 columns give 9 / 3 = 3 rows. It needs at least one column, which
// ColumnCount ensures.
std::size_t RowCount(std::size_t cells, std::size_t columns) { return (cells + columns - 1) / columns; }

// Hiding a screen disables its groups too, so below a hidden canvas their switches say nothing.
void ArrangeTree(RectTransform& transform, Rect parent, bool evenHidden, bool hidden) {
  const auto& parts = transform.GetParts();
  // The flag is this call's own copy, so a hidden canvas marks what lies below it and not its
  // siblings.
  hidden |= parts.canvas && !parts.canvas->IsEnabled();
  if (hidden && !evenHidden) return;
  // Comes before the rectangle is taken below, since Arrange may change this object's own
  // sizeDelta through Fit, and before the descent, since it gives the children their slots.
  if (parts.layout && (parts.layout->IsEnabled() || hidden)) parts.layout->Arrange(parent);

  const auto& children = transform.Owner().Children();
  if (children.empty()) return;
  const Rect rect = transform.PlaceWithin(parent).rect;
  for (const auto& child : children) {
    if (child->ActiveSelf()) ArrangeTree(RectTransform::Of(*child), rect, evenHidden, hidden);
  }
}

// Returns the local rectangle of the object's parent.
Rect ArrangeAncestors(const RectTransform& transform, bool hidden) {
  RectTransform* parent = transform.ParentRect();
  if (!parent) return Canvas::RootPlacement().rect;
  // Goes up to the root first and arranges on the way back, so each group is given a parent
  // rectangle that is already settled. The object that was asked about is left to the caller.
  const Rect outer = ArrangeAncestors(*parent, hidden);
  const auto& layout = parent->GetParts().layout;
  if (layout && (layout->IsEnabled() || hidden)) layout->Arrange(outer);
  return parent->PlaceWithin(outer).rect;
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::Members() const {
  std::vector<RectTransform*> members;
  members.reserve(Owner().Children().size());
  for (const auto& child : Owner().Children()) {
    if (!child->ActiveSelf()) continue;
    RectTransform& transform = RectTransform::Of(*child);
    const auto& element = transform.GetParts().element;
    if (element && element->ignoreLayout) {
      // Drops the mark of an earlier Assign; otherwise a child that has since been told to ignore
      // the layout would still count this group as its slot's parent.
      transform.slotParent_ = nullptr;
    } else {
      members.push_back(&transform);
    }
  }
  return members;
}

// A row of n cells has only n - 1 gaps, so one gap is added to the width before dividing: 320 with
// cells of 100 and gaps of 10 gives 330 / 110 = 3. The slack keeps the third column when rounding
// has left the width at 319.995. A width too small for one cell still gives 1, as the grid divides
// by the result.
int LayoutGroup::ColumnCount(float width) const {
  constexpr float kRoundingSlack = 0.01f;
  if (columns > 0) return columns;
  return std::max(1, FloorToInt((width + spacing.x + kRoundingSlack) / (cellSize.x + spacing.x)));
}

// Takes the width without padding. Both ContentHeight and ArrangeLine come here, so a text is
// measured at the same width that it is then given.
std::vector<float> LayoutGroup::MemberWidths(const std::vector<RectTransform*>& members, float width) const {
  std::vector<Wish> wishes;
  wishes.reserve(members.size());
  for (const RectTransform* member : members) wishes.push_back(WishOf(*member, kX));
  if (kind == Kind::Row) return SizesAlong(wishes, width - Gaps(members.size(), spacing.x));
  std::vector<float> widths;
  widths.reserve(wishes.size());
  for (const Wish& wish : wishes) widths.push_back(SizeAcross(wish, width));
  return widths;
}

float LayoutGroup::ContentWidth() const {
  const auto members = Members();
  if (kind == Kind::Grid) {
    // With no fixed column count there is no width yet to derive one from, so the grid asks for
    // all its members in a single row.
    return Span(columns > 0 ? columns : members.size(), cellSize.x, spacing.x) + padding.Total().x;
  }
  float width = kind == Kind::Row ? Gaps(members.size(), spacing.x) : 0;
  for (const RectTransform* member : members) {
    const float wanted = WishOf(*member, kX).size;
    width = kind == Kind::Row ? width + wanted : std::max(width, wanted);
  }
  return width + padding.Total().x;
}

float LayoutGroup::ContentHeight(float width) const {
  const auto members = Members();
  width -= padding.Total().x;
  if (kind == Kind::Grid) {
    return Span(RowCount(members.size(), ColumnCount(width)), cellSize.y, spacing.y) + padding.Total().y;
  }
  const auto widths = MemberWidths(members, width);
  float height = kind == Kind::Column ? Gaps(members.size(), spacing.y) : 0;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const float wanted = WishOf(*members[i], kY, widths[i]).size;
    height = kind == Kind::Column ? height + wanted : std::max(height, wanted);
  }
  return height + padding.Total().y;
}

void LayoutGroup::Arrange(Rect parent) {
  const RectTransform& transform = GetRect();
  // A group that sits in another group's slot gets its size from there, so it must not size itself
  // as well.
  if (!transform.IsPlacedByLayout()) Fit(parent);
  const Vec2 size = transform.AreaWithin(parent).Size();
  // Slots are measured from the top left corner with y pointing up, so everything inside has a
  // negative y: an area of 400 by 300 runs from (0, -300) to (400, 0).
  const Rect inner = Rect{{0, -size.y}, {size.x, 0}}.Inset(padding);
  if (kind == Kind::Grid) {
    ArrangeGrid(inner);
  } else {
    ArrangeLine(inner);
  }
}

// sizeDelta is what comes on top of the span between the anchors: content of 320 under anchors
// that span 500 gives -180. The width is written first because the height is measured from the
// area that results from it.
void LayoutGroup::Fit(Rect parent) {
  RectTransform& transform = GetRect();
  const Vec2 anchorSpan = parent.Size() * (transform.anchorMax - transform.anchorMin);
  if (fitWidth) transform.sizeDelta.x = ContentWidth() - anchorSpan.x;
  if (fitHeight) transform.sizeDelta.y = ContentHeight(transform.AreaWithin(parent).Width()) - anchorSpan.y;
}

void LayoutGroup::ArrangeLine(Rect inner) {
  const auto members = Members();
  const auto widths = MemberWidths(members, inner.Width());
  std::vector<Wish> heightWishes;
  for (std::size_t i = 0; i < members.size(); ++i) heightWishes.push_back(WishOf(*members[i], kY, widths[i]));

  if (kind == Kind::Row) {
    const float used = std::accumulate(widths.begin(), widths.end(), Gaps(members.size(), spacing.x));
    // Alignment splits the room left over: 100 to spare at 0.5 starts the row 50 in. When the row
    // is too long the remainder is negative, and a centred row sticks out equally at both ends.
    float left = inner.min.x + (inner.Width() - used) * alignment.x;
    for (std::size_t i = 0; i < members.size(); ++i) {
      const float height = SizeAcross(heightWishes[i], inner.Height());
      Assign(*members[i],
             Rect::FromSize({left, inner.min.y + (inner.Height() - height) * alignment.y}, {widths[i], height}));
      left += widths[i] + spacing.x;
    }
    return;
  }

  const float gaps = Gaps(members.size(), spacing.y);
  const auto heights = SizesAlong(heightWishes, inner.Height() - gaps);
  const float used = std::accumulate(heights.begin(), heights.end(), gaps);
  // Columns are placed downwards from the top, hence 1 - alignment.y: at 1 nothing is left free
  // above, at 0 all the spare room is.
  float top = inner.max.y - (inner.Height() - used) * (1 - alignment.y);
  for (std::size_t i = 0; i < members.size(); ++i) {
    const float left = inner.min.x + (inner.Width() - widths[i]) * alignment.x;
    Assign(*members[i], Rect::FromSize({left, top - heights[i]}, {widths[i], heights[i]}));
    top -= heights[i] + spacing.y;
  }
}

void LayoutGroup::ArrangeGrid(Rect inner) {
  const auto members = Members();
  const std::size_t perRow = ColumnCount(inner.Width());
  const float height = Span(RowCount(members.size(), perRow), cellSize.y, spacing.y);
  const float top = inner.max.y - (inner.Height() - height) * (1 - alignment.y);
  for (std::size_t i = 0; i < members.size(); ++i) {
    const std::size_t row = i / perRow, column = i % perRow;
    // With 7 members in rows of 3, the last row counts as 1 cell when it is aligned by itself,
    // else as 3, so that it starts level with the rows above. The same holds for a single row that
    // is not full.
    const std::size_t inRow = alignLastRow ? std::min(perRow, members.size() - row * perRow) : perRow;
    const float left = inner.min.x + (inner.Width() - Span(inRow, cellSize.x, spacing.x)) * alignment.x;
    const Vec2 step = (cellSize + spacing) * Vec2(column, row);
    Assign(*members[i], Rect::FromSize({left + step.x, top - step.y - cellSize.y}, cellSize));
  }
}

void LayoutGroup::Assign(RectTransform& member, Rect slot) const {
  // Padding or gaps larger than the room can make a size negative; the slot then shrinks to
  // nothing instead of turning inside out.
  member.slot_ = {slot.min, glm::max(slot.min, slot.max)};
  member.slotParent_ = Owner();
}

void UpdateLayout(SceneObject& object) {
  RectTransform& transform = RectTransform::Of(object);
  const bool hidden = !ResolveNode(transform);
  // The ancestors are arranged first, as this object's own slot may depend on them.
  ArrangeTree(transform, ArrangeAncestors(transform, hidden), true, hidden);
}

void UpdateAllLayouts() {
  for (const auto& root : RunState<CanvasSystem>().Roots()) {
    // Below a root that runs, ArrangeTree still skips whatever a disabled canvas hides.
    if (!root->IsRunning()) continue;
    RectTransform& transform = root->GetRect();
    ArrangeTree(transform, ArrangeAncestors(transform, false), false, false);
  }
}

}  // namespace engine
