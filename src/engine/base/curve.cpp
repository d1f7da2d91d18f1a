// A designer's curve: a monotone cubic through its keys.
#include "engine/base/curve.h"

#include <algorithm>

namespace engine {

// Evaluate finds the two keys around a time and joins them with a cubic whose tangents come from
// Slope, so neighbouring pieces meet at the same slope.
float Curve::Slope(std::size_t key) const {
  const auto secant = [this](std::size_t from) {
    const float span = keys_[from + 1].time - keys_[from].time;
    return span > 0 ? (keys_[from + 1].value - keys_[from].value) / span : 0;
  };
  if (key == 0) return secant(0);
  if (key == keys_.size() - 1) return secant(key - 1);
  const float before = secant(key - 1), after = secant(key);
  // The harmonic mean leans to the flatter side: slopes 1 and 3 give 1.5. At a peak, a dip or a
  // level stretch it is 0, which prevents overshoot.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // Written as a negation so that NaN also ends here.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;

  const std::size_t next = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
  const Key &a = keys_[next - 1], &b = keys_[next];
  const float span = b.time - a.time, t = (time - a.time) / span;
  const float bend = span * t * (1 - t) * (Slope(next - 1) * (1 - t) - Slope(next) * t);
  return a.value + (b.value - a.value) * ease::InOut(t) + bend;
}

}  // namespace engine
