// The polynomial a x^2 + b x + c. In data it is [a, b, c].
#pragma once

#include <fmt/format.h>

#include "engine/base/data.h"

namespace engine {

struct Quadratic {
  float a = 0, b = 0, c = 0;

  float Evaluate(float x) const { return c + (x * x * a + b * x); }
  // Both x at which it equals y. They are not finite when there are none, or when `a` is 0.
  Vec2 Solve(float y) const {
    const float d = std::sqrt(b * b - 4 * a * (c - y));
    return Vec2{-b - d, d - b} / (2 * a);
  }
  Vec2 TurningPoint() const {
    const float x = -b / (2 * a);
    return {x, Evaluate(x)};
  }
  static Quadratic Lerp(const Quadratic& from, const Quadratic& to, float t) {
    return {engine::Lerp(from.a, to.a, t), engine::Lerp(from.b, to.b, t), engine::Lerp(from.c, to.c, t)};
  }
  std::string ToString() const { return fmt::format("{:.3f}x^2 + {:.3f}x + {:.3f}", a, b, c); }
};

inline void Read(const Data& data, Quadratic& polynomial) {
  const auto [a, b, c] = data.As<std::array<float, 3>>();
  polynomial = {a, b, c};
}

}  // namespace engine
