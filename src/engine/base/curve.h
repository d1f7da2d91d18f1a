// A designer's curve through keys, and the usual easings.
#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// Passes smoothly through its keys without overshooting them, and holds its end values beyond them.
// Two keys make a straight line; no keys make 0.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
  };

  Curve() = default;
  // The keys' times must ascend.
  explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}

  static Curve Constant(float value) { return {{0, value}, {1, value}}; }
  static Curve Linear() { return {{0, 0}, {1, 1}}; }

  float Evaluate(float time) const;
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }
  const std::vector<Key>& Keys() const { return keys_; }

 private:
  float Slope(std::size_t key) const;

  std::vector<Key> keys_;
};

// Each maps [0, 1] onto a move from 0 to 1.
namespace ease {
constexpr float In(float t) { return t * t * t; }
constexpr float Out(float t) { return 1 - In(1 - t); }
constexpr float InOut(float t) { return t * t * (3 - 2 * t); }
// Overshoots by a tenth, then settles.
constexpr float OutBack(float t) { return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f); }
}  // namespace ease

}  // namespace engine
