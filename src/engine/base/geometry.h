// Named directions, projections, distances on the ground and falloff with distance.
#pragma once

#include "engine/base/math.h"

namespace engine {

struct Consts {
  static constexpr Vec3 Vec3Zero{0, 0, 0}, Vec3One{1, 1, 1}, Vec3Up = kUp, Vec3Down{0, -1, 0};
  static constexpr Vec3 Vec3Forwards = kForward, Vec3Backwards{0, 0, -1}, Vec3Right = kRight;
  static constexpr Vec2 Vec2Zero{0, 0}, Vec2Right{1, 0}, Vec2Left{-1, 0}, Vec2Up{0, 1}, Vec2Down{0, -1};
  static constexpr Quat identity = kNoRotation, backwardsRot{0, 0, 1, 0};
};

inline constexpr float ZeroOffset = 0.001f;
inline bool HasMagnitude(float value) { return std::abs(value) > ZeroOffset; }

constexpr float Vector2Dot(float vec1X, float vec1Y, float vec2X, float vec2Y) { return vec1X * vec2X + vec1Y * vec2Y; }
inline float ScalarProjection(float vecX, float vecY, float dirX, float dirY, bool isDirNormalised) {
  return Vector2Dot(vecX, vecY, dirX, dirY) / (isDirNormalised ? 1 : std::hypot(dirX, dirY));
}

// On the ground plane.
inline Vec2 To2D(Vec3 vector) { return {vector.x, vector.z}; }
inline float Distance2D(Vec3 a, Vec3 b) { return glm::length(To2D(a - b)); }

// An inverse square that is 1 at the inner radius, more within it, and 0 from where it would fall below `falloff`.
inline float Attenuation_InnerOuterRadiusFalloff(float outerRadius, float innerRadius, float falloff, Vec3 fromPos,
                                                 Vec3 toPos) {
  const float x = (glm::distance(fromPos, toPos) - innerRadius) / (outerRadius - innerRadius) + 1;
  return std::max((1 / (x * x) - falloff) / (1 - falloff), 0.f);
}
inline float Attenuation_RadiusFalloff(float radius, float falloff, Vec3 fromPos, Vec3 toPos) {
  return Attenuation_InnerOuterRadiusFalloff(radius, 0, falloff, fromPos, toPos);
}

}  // namespace engine
