// Shuffles, picks and repeatable draws from the game's generator.
#pragma once

#include <iterator>
#include <limits>
#include <ranges>
#include <stdexcept>

#include "engine/base/random.h"

namespace engine {

template <std::ranges::random_access_range Range>
void ShuffleArray(Range& array) {
  const int count = static_cast<int>(std::ranges::size(array));
  const auto first = std::ranges::begin(array);
  for (int i = 0; i < count; ++i) std::iter_swap(first + i, first + Random().Range(i, count));
}

// One element, each as likely as another. Throws for an empty list.
template <std::ranges::forward_range Range>
std::ranges::range_value_t<Range> Pick(Range&& list, Generator& generator = Random()) {
  const int count = static_cast<int>(std::ranges::distance(list));
  if (count == 0) throw std::out_of_range("There is nothing to pick from");
  return *std::ranges::next(std::ranges::begin(list), generator.Range(0, count));
}

// An empty sequence gives the default value, and draws nothing.
template <std::ranges::forward_range Range>
std::ranges::range_value_t<Range> Random(Range&& sequence) {
  if (std::ranges::begin(sequence) == std::ranges::end(sequence)) return {};
  return Pick(sequence);
}

// The same seed always gives the same number. The game's generator goes on from a fresh seed of its own drawing.
template <class Number>
Number SeededRandomRange(int seed, Number min, Number max) {
  using Limits = std::numeric_limits<int>;
  Random() = Generator(Random().Range(Limits::min(), Limits::max()));
  return Generator(seed).Range(min, max);
}

}  // namespace engine
