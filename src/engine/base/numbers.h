// Conversions and sums that saturate instead of overflowing, and number parsing that ignores the locale.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {

// Truncates towards zero; not-a-number gives 0.
constexpr int ToInt(double value) {
  using Limits = std::numeric_limits<int>;
  return value != value ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}
// Halves go to the even neighbour.
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }

constexpr int SaturatingAdd(int a, int b) { return ToInt(static_cast<double>(a) + b); }
constexpr int SaturatingMultiply(int a, int b) { return ToInt(static_cast<double>(a) * b); }

// The whole text must be the number, bar surrounding blanks.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
