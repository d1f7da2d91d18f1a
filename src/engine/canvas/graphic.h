// Base of everything that is drawn on the canvas and can be hit by the pointer.
#pragma once

#include <vector>

#include "engine/canvas/rect_transform.h"

namespace engine {

class Painter;

// An object may carry several; they are drawn in the order in which they were added, before its children.
class Graphic : public CanvasElement {
 public:
  Colour colour;
  // Whether the rectangle catches the pointer, however transparent it is drawn.
  bool raycastTarget = true;
  // Widens the area that catches the pointer.
  Edges hitMargin;

  // Whether a player could see some of it: active, below enabled canvases, not faded out, clipped away or off screen.
  // It may still be covered by something drawn later.
  bool IsVisible() const;
  // The part of its screen rectangle that masks and the column leave; empty when it is hidden.
  Rect VisibleScreenRect() const;

  // The size that it would like in a layout.
  virtual float ContentWidth() const { return 0; }
  virtual float ContentHeight(float /*width*/) const { return 0; }
  // `rect` is the object's local rectangle.
  virtual void Paint(Painter& painter, Rect rect) = 0;
};

// Coloured triangles in the object's local space, tinted by `colour`.
class MeshGraphic final : public Graphic {
 public:
  struct Vertex {
    Vec2 position;
    Colour colour;
  };

  MeshGraphic() { raycastTarget = false; }

  std::vector<Vertex> vertices;
  // Three for each triangle.
  std::vector<int> indices;

  void Paint(Painter& painter, Rect rect) override;
};

}  // namespace engine
