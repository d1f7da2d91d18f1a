// Flat geometry for the interface. X runs right and y up.
#pragma once

#include "engine/base/math.h"

namespace engine {

// Points of a rectangle as fractions of its size: anchors, pivots and alignments.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

// A distance for each side.
struct Edges {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Edges All(float distance) { return {distance, distance, distance, distance}; }
  static constexpr Edges Sides(float horizontal, float vertical) {
    return {horizontal, vertical, horizontal, vertical};
  }
  constexpr Vec2 Total() const { return {left + right, top + bottom}; }
  bool operator==(const Edges&) const = default;
};

struct Rect {
  Vec2 min, max;

  static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  Vec2 Centre() const { return At(anchor::kCentre); }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Inset(Edges by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
  Rect Outset(Edges by) const { return {min - Vec2(by.left, by.bottom), max + Vec2(by.right, by.top)}; }
  bool operator==(const Rect&) const = default;
};

// Maps one flat space into another.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

  Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
  // First `inner`, then this.
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
  }
  // A space squashed flat has no inverse: everything maps to its origin.
  Affine Inverse() const;
  // The upright box round the mapped rectangle.
  Rect Enclose(const Rect& rect) const;
};

}  // namespace engine
