// Ranges of numbers for a designer to set. In data each is [min, max].
#pragma once

#include <fmt/format.h>

#include "engine/base/data.h"
#include "engine/base/random.h"

namespace engine {

// Reads pairs of ends from data as two-element vectors, x to Min and y to Max in the order given.
// Random values are drawn from the game's shared generator, so each draw moves that generator on
// for its other users.
struct FloatRange {
  float Min = 0, Max = 0;

  float Center() const { return (Max + Min) / 2; }
  float GetRand() const { return Random().Range(Min, Max); }
  float Lerp(float amount) const { return engine::Lerp(Min, Max, amount); }
  float InverseLerp(float value) const { return engine::InverseLerp(Min, Max, value); }
  std::string ToString() const { return fmt::format("{:.3f} - {:.3f}", Min, Max); }
};

struct MinMax {
  int Min = 0, Max = 0;

  // Never Max itself.
  int RandomValue() const { return Random().Range(Min, Max); }
  // Both ends can come back, unlike in RandomValue: with {2, 5}, 1 gives 2 and 9 gives 5.
  int Clamp(int value) const { return value < Min ? Min : std::min(value, Max); }
};

inline void Read(const Data& data, FloatRange& range) {
  const auto ends = data.As<Vec2>();
  range = {ends.x, ends.y};
}
inline void Read(const Data& data, MinMax& range) {
  const auto ends = data.As<Vec2i>();
  range = {ends.x, ends.y};
}

}  // namespace engine
