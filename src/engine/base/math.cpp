// Vectors, rotations and colours.
#include "engine/base/math.h"

namespace engine {

// Blends and steps values towards a goal, and converts between angles, axes, directions and
// quaternions, with no shared state. AngleAxis and LookRotation take a zero vector from Normalised
// as the sign that there is no direction. FromEuler and ToEuler rely on the same order of turns,
// so they must change together.
Colour Lerp(Colour from, Colour to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  // The test for 0 matters when maxStep is negative, where the first test fails and the division
  // would be by zero.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  // A quaternion and its negative are the same rotation, hence the abs; the min keeps a rounding
  // error above 1 from making acos return NaN.
  const float degrees = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.f)));
  // With 90 degrees to go and at most 30 allowed, this slerps a third of the way.
  return degrees <= maxDegrees || degrees == 0 ? to : Slerp(from, to, maxDegrees / degrees);
}

Vec3 Normalised(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec3{};
}

float AngleBetween(Vec3 a, Vec3 b) {
  const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
  if (lengths < 1e-15f) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalised(axis);
  return unit == Vec3{} ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Column 2 is where +z lands, and its y is minus the sine of the pitch: a pitch of 30 gives -0.5
  // there, and asin(0.5) gives 30 back.
  Vec3 radians{std::asin(std::clamp(-m[2][1], -1.f, 1.f)), 0, 0};
  if (std::abs(m[2][1]) < 0.99999f) {
    radians.y = std::atan2(m[2][0], m[2][2]);
    radians.z = std::atan2(m[0][1], m[1][1]);
  } else {
    radians.y = std::atan2(-m[0][2], m[0][0]);  // Straight up or down, roll and yaw are one turn.
  }
  // Tiny angles become 0 first, or one just below zero would wrap to almost 360; -90 becomes 270.
  const auto wrap = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Repeat(glm::degrees(angle), 360); };
  return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalised(forward);
  if (z == Vec3{}) return kNoRotation;
  Vec3 x = Normalised(glm::cross(up, z));
  // When `up` is parallel to `forward` the cross product vanishes, so an axis that is not parallel
  // to z takes its place.
  if (x == Vec3{}) x = Normalised(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
  return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

}  // namespace engine
