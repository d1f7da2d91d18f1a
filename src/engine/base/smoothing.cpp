// Decays and springs.
#include "engine/base/smoothing.h"

namespace engine {

// Blends rotations and angles by the share from `DecayFactor`, and steps springs whose velocity
// the caller keeps between calls. A quaternion and its negative are the same rotation, so `b` is
// negated when the dot product is negative, and the blend is normalised back to unit length.
Quat ExponentialDecayLerp(Quat a, Quat b, float deltaTime, float smoothing) {
  const float t = Clamp01(DecayFactor(deltaTime, smoothing));
  return glm::normalize(a * (1 - t) + (glm::dot(a, b) < 0 ? -b : b) * t);
}

float ExponentialDecayLerpAngle(float a, float b, float deltaTime, float smoothing) {
  // From 10 to 350 the turn is 340, which becomes -20, so the goal is -10. The result may thus lie
  // outside 0 to 360.
  const float turn = Repeat(b - a, 360);
  return ExponentialDecayLerp(a, a + (turn > 180 ? turn - 360 : turn), deltaTime, smoothing);
}

Vec2 Slerp(Vec2 start, Vec2 end, float percent) {
  // Rounding can take the product of two unit vectors past 1, where it has no angle.
  const float dot = std::clamp(glm::dot(start, end), -1.f, 1.f);
  const float angle = std::acos(dot) * percent;
  const Vec2 across = Normalised(Vec3(end - start * dot, 0));
  return start * std::cos(angle) + across * std::sin(angle);
}

float SmoothDamp(float value, float target, float& velocity, float smoothTime, float seconds) {
  constexpr float kShortestTime = 1e-4f;
  const float stiffness = 2 / std::max(smoothTime, kShortestTime), decay = std::exp(-stiffness * seconds);
  // This is the exact solution for the spring, not an approximation by small steps, so two half
  // steps land where one whole step does, apart from rounding.
  const float error = value - target, drift = (velocity + stiffness * error) * seconds;
  velocity = (velocity - stiffness * drift) * decay;
  return target + (error + drift) * decay;
}

Colour SmoothDamp(Colour current, Colour target, Colour& velocity, float smoothTime, float seconds) {
  for (const auto channel : {&Colour::r, &Colour::g, &Colour::b, &Colour::a}) {
    current.*channel = SmoothDamp(current.*channel, target.*channel, velocity.*channel, smoothTime, seconds);
  }
  return current;
}

}  // namespace engine
