// Seedable random numbers that are the same on every machine.
#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

class Generator {
 public:
  explicit Generator(std::uint64_t seed = 1) : state_(seed) {}

  // In [min, max); `min` when the range is empty.
  int Range(int min, int max);
  // In [min, max].
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // In [0, 1].
  float Value();
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

// The game's one generator. Whatever runs only when drawn or heard keeps a Generator of its own, so that drawing never
// changes a run.
Generator& Random();

}  // namespace engine
