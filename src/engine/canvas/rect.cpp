// Flat geometry for the interface.
#include "engine/canvas/rect.h"

namespace engine {

// Undoes an affine map and boxes a mapped rectangle, working from the two axes; the inverse needs
// its axes set before its own Direction can carry the origin back.
Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) return {{}, {}, {}};
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Affine::Enclose(const Rect& rect) const {
  const Vec2 centre = (*this)(rect.Centre());
  // Absolute values stop mirrored axes from shrinking the box.
  const Vec2 reach = (glm::abs(xAxis * rect.Width()) + glm::abs(yAxis * rect.Height())) / 2.f;
  return {centre - reach, centre + reach};
}

}  // namespace engine
