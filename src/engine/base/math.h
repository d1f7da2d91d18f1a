// Vectors, rotations and colours. Y is up, +z forward, +x right; angles are degrees; positive yaw turns +z towards +x.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// An sRGB colour with straight alpha, each part from 0 to 1.
struct Colour {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Colour Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Vec4 AsVec4() const { return {r, g, b, a}; }
  bool operator==(const Colour&) const = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box; `extents` is half its size.
struct Bounds {
  Vec3 center;
  Vec3 extents;
};

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// Interpolations clamp `t` to [0, 1]; glm::mix does not.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return glm::mix(from, to, Clamp01(t)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return glm::mix(from, to, Clamp01(t)); }
Colour Lerp(Colour from, Colour to, float t);
Quat Slerp(Quat from, Quat to, float t);
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Moves by at most `maxStep` and never past the goal.
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalised(Vec3 vector);
inline float SqrLength(Vec3 vector) { return glm::dot(vector, vector); }
// 0 when either vector has no direction.
float AngleBetween(Vec3 a, Vec3 b);

// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(Vec3 degrees);
// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns +z to `forward`; no rotation when `forward` has no direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

// Wraps a value into [0, length).
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

}  // namespace engine
