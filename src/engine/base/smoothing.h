// Moves towards a goal that look the same at any frame rate, and the quadratic easings.
#pragma once

#include "engine/base/math.h"

namespace engine {

// The share of the remaining way to cover in `deltaTime`, when `smoothing` is the share covered in a second.
inline float DecayFactor(float deltaTime, float smoothing) { return 1 - std::pow(1 - smoothing, deltaTime); }

// For numbers, vectors and colours.
template <class T>
T ExponentialDecayLerp(T a, T b, float deltaTime, float smoothing) {
  return Lerp(a, b, DecayFactor(deltaTime, smoothing));
}
// These two go the short way round.
Quat ExponentialDecayLerp(Quat a, Quat b, float deltaTime, float smoothing);
float ExponentialDecayLerpAngle(float a, float b, float deltaTime, float smoothing);

// Turns one unit vector towards another. `percent` is not clamped.
Vec2 Slerp(Vec2 start, Vec2 end, float percent);
inline Vec2 ExponentialDecaySlerp(Vec2 a, Vec2 b, float deltaTime, float smoothing) {
  return Slerp(a, b, DecayFactor(deltaTime, smoothing));
}

// One step of a critically damped spring that takes about `smoothTime` to arrive.
float SmoothDamp(float value, float target, float& velocity, float smoothTime, float seconds);
Colour SmoothDamp(Colour current, Colour target, Colour& velocity, float smoothTime, float seconds);

struct Easing {
  static constexpr float EaseInQuad(float t) { return t * t; }
  static constexpr float EaseOutQuad(float t) { return -t * (t - 2); }
  static constexpr float InOutQuad(float t) {
    return t < 0.5f ? EaseInQuad(2 * t) / 2 : (EaseOutQuad(2 * t - 1) + 1) / 2;
  }
};

}  // namespace engine
