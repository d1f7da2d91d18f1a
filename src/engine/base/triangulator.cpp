// Ear clipping.
#include "engine/base/triangulator.h"

#include <numeric>

namespace engine {

namespace {

// Positive when the way from a over b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

}  // namespace

bool Triangulator::IsCounterClockwise() const {
  float area = 0;
  // Starting from the last point closes the outline, and needs at least one point, which
  // `Triangulate` has made sure of. The sum is twice the signed area, of which only the sign
  // matters.
  for (Vec2 previous = points_.back(); const Vec2& point : points_) {
    area += Turn({}, previous, point);
    previous = point;
  }
  return area > 0;
}

bool Triangulator::IsEar(int a, int b, int c, const std::vector<int>& outline) const {
  const auto isInside = [&](int other) {
    const auto isLeftOf = [&](int from, int to) { return Turn(points_[from], points_[to], points_[other]) >= 0; };
    return other != a && other != b && other != c && isLeftOf(a, b) && isLeftOf(b, c) && isLeftOf(c, a);
  };
  // A straight corner is no ear, and a point on the triangle's edge counts as inside and blocks
  // it.
  return Turn(points_[a], points_[b], points_[c]) > 0 && std::ranges::none_of(outline, isInside);
}

std::vector<int> Triangulator::Triangulate() const {
  if (points_.size() < 3) return {};
  std::vector<int> outline(points_.size()), triangles;
  std::iota(outline.begin(), outline.end(), 0);
  if (!IsCounterClockwise()) std::ranges::reverse(outline);

  std::size_t corner = outline.size() - 1;
  for (std::size_t misses = 0; outline.size() > 2;) {
    const std::size_t count = outline.size();
    // Two full rounds without an ear mean that none is left to find.
    if (misses++ == 2 * count) return triangles;
    const std::size_t before = corner % count;
    corner = (before + 1) % count;
    const int a = outline[before], b = outline[corner], c = outline[(corner + 1) % count];
    if (!IsEar(a, b, c, outline)) continue;
    triangles.insert(triangles.end(), {a, b, c});
    // The next corner moves into the freed place and serves as `a` in the next try, so the
    // clipping moves on around the outline.
    std::erase(outline, b);
    misses = 0;
  }
  // Reversing the whole list turns every triple from counter-clockwise to clockwise, and the order
  // of the triangles with it.
  std::ranges::reverse(triangles);
  return triangles;
}

}  // namespace engine
