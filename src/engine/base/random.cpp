// Seedable random numbers.
#include "engine/base/random.h"

#include "engine/base/run_state.h"

namespace engine {

// SplitMix64: one word of state, so that every particle system can afford its own.
std::uint64_t Generator::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Generator::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the span between the smallest and largest int overflows an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

// Keeps the top 24 bits, which a float holds exactly; the largest, divided by itself, gives 1.
float Generator::Value() { return static_cast<float>(Next() >> 40) / ((1 << 24) - 1); }

Vec2 Generator::InsideUnitCircle() {
  for (;;) {
    const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
    // Redraws points in the square's corners, which keeps the spread even but makes the number of
    // draws vary.
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec3 Generator::InsideUnitSphere() {
  for (;;) {
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (SqrLength(point) <= 1) return point;
  }
}

// Made with the default seed of 1, so each run starts the same sequence.
Generator& Random() { return RunState<Generator>(); }

}  // namespace engine
