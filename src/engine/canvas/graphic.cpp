// What all graphics share, and the plain mesh.
#include "engine/canvas/graphic.h"

#include "engine/canvas/canvas_walk.h"
#include "engine/canvas/painter.h"

namespace engine {

// Finds what a graphic shows by resolving its node through the canvas walk, and draws meshes
// triangle by triangle.
bool Graphic::IsVisible() const { return !VisibleScreenRect().IsEmpty(); }

Rect Graphic::VisibleScreenRect() const {
  const auto node = IsRunning() ? ResolveNode(GetRect()) : std::nullopt;
  if (!node || node->alpha * colour.a <= kInvisibleAlpha) return {};
  const Rect shown = node->clip.Intersection(node->toScreen.Enclose(node->rect));
  // Rectangles that do not overlap may intersect to an inverted one, so a plain empty one is
  // returned.
  return shown.IsEmpty() ? Rect{} : shown;
}

void MeshGraphic::Paint(Painter& painter, Rect) {
  painter.UsePlain();
  // One or two indices left over at the end draw nothing; an index outside `vertices` throws.
  for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
    std::array<Painter::Corner, 3> triangle;
    for (std::size_t i = 0; i < 3; ++i) {
      const auto& [position, own] = vertices.at(indices[first + i]);
      triangle[i] = {position, {}, {own.r * colour.r, own.g * colour.g, own.b * colour.b, own.a * colour.a}};
    }
    painter.Polygon(triangle);
  }
}

}  // namespace engine
