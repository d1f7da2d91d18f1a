// Rows, columns and grids that place an object's active children.
#pragma once

#include <vector>

#include "engine/canvas/rect_transform.h"

namespace engine {

// A child's wishes towards its parent's layout group.
class LayoutElement final : public CanvasElement {
 public:
  // Negative leaves an axis to the child's own size or content.
  Vec2 preferred{-1, -1};
  // Along a row or column, the child's share of the spare room; across it, anything above 0 fills.
  Vec2 flexible;
  // Leaves the child to its own anchors, as for a background or a badge.
  bool ignoreLayout = false;
};

// On each axis a child asks for the first of these that it has: its LayoutElement's preferred size; a positive
// `sizeDelta` where its anchors meet; the size of its content (its own layout group, or its text). Across a row or
// column, a child whose anchors are apart on that axis (as a new rectangle's are) fills, unless it has a preferred
// size. When room is short, flexible children and those sized by their content give way.
class LayoutGroup final : public CanvasElement {
 public:
  enum class Kind { Row, Column, Grid };

  explicit LayoutGroup(Kind groupKind = Kind::Column, float gap = 0) : kind(groupKind), spacing(gap) {}

  Kind kind;
  Edges padding;
  // Between columns (x) and between rows (y).
  Vec2 spacing;
  // Where the children gather when there is room to spare.
  Vec2 alignment = anchor::kCentre;
  // Sets the object's own `sizeDelta` so that it just holds the children.
  bool fitWidth = false, fitHeight = false;

  // A grid fills row by row from the top left. With 0 columns it takes as many as fit.
  Vec2 cellSize{100, 100};
  int columns = 0;
  // Aligns a short last row by itself instead of keeping it to the left.
  bool alignLastRow = false;

  // What the children need, padding included.
  float ContentWidth() const;
  float ContentHeight(float width) const;

  // Places the children, but not theirs, given the local rectangle of the object's parent.
  void Arrange(Rect parent);

 private:
  std::vector<RectTransform*> Members() const;
  int ColumnCount(float width) const;
  std::vector<float> MemberWidths(const std::vector<RectTransform*>& members, float width) const;
  void Fit(Rect parent);
  void ArrangeLine(Rect inner);
  void ArrangeGrid(Rect inner);
  void Assign(RectTransform& member, Rect slot) const;
};

// Lays out now, instead of after the late updates, everything that bears on the object and all below it, even when a
// canvas hides it.
void UpdateLayout(SceneObject& object);
// The same for all that is shown.
void UpdateAllLayouts();

}  // namespace engine
