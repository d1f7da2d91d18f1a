// Cuts a polygon into triangles by clipping its ears.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

class Triangulator {
 public:
  // The outline, either way round.
  explicit Triangulator(std::vector<Vec2> points) : points_(std::move(points)) {}

  // Three point indices for each triangle, clockwise. An outline that crosses itself gives those found until it sticks.
  std::vector<int> Triangulate() const;

 private:
  bool IsCounterClockwise() const;
  bool IsEar(int a, int b, int c, const std::vector<int>& outline) const;

  std::vector<Vec2> points_;
};

}  // namespace engine
