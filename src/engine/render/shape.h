// The simple solids that models are made of, and their triangles.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// All are centred on the origin, and the round ones stand along y. `round` is the radius of the edges.
namespace solid {

struct Box {
  Vec3 size{1};
  float round = 0;
};

struct Sphere {
  float radius = 0.5f;
  // Only the upper half, closed by a flat base.
  bool dome = false;
};

// A cylinder or cone.
struct Cone {
  float bottomRadius = 0.5f, topRadius = 0.5f, height = 1, round = 0;
};

// `length` lies between the centres of its two ends.
struct Capsule {
  float bottomRadius = 0.5f, topRadius = 0.5f, length = 1;
};

// An arc of less than 360 degrees is centred on +z.
struct Torus {
  float radius = 0.5f, tubeRadius = 0.1f, arc = 360;
};

// An outline in x and y, given thickness along z.
struct Prism {
  std::vector<Vec2> outline;
  float depth = 0.1f, round = 0;
};

}  // namespace solid

using Shape = std::variant<solid::Box, solid::Sphere, solid::Cone, solid::Capsule, solid::Torus, solid::Prism>;

// The cross product of a triangle's first two edges points outwards.
struct Surface {
  std::vector<Vec3> positions, normals;
  std::vector<std::uint32_t> indices;
};

// Uses as few triangles as stay within `tolerance` of the true surface.
Surface Tessellate(const Shape& shape, float tolerance);
// Whether the point lies at least `margin` inside. Always false for shapes that are not convex.
bool Encloses(const Shape& shape, Vec3 point, float margin);

}  // namespace engine
