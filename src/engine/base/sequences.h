// Searching, comparing, converting and reshaping sequences and maps.
#pragma once

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdlib>
#include <functional>
#include <limits>
#include <ranges>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

template <std::ranges::sized_range Range>
bool IsInRange(const Range& array, int index) {
  return index >= 0 && index < std::ranges::ssize(array);
}

// Each IndexOf gives the position of the first match, or -1.
template <std::ranges::input_range Range, std::predicate<std::ranges::range_reference_t<Range>> Predicate>
int IndexOf(Range&& sequence, Predicate matches) {
  for (int index = 0; auto&& element : sequence) {
    if (matches(element)) return index;
    ++index;
  }
  return -1;
}
template <std::ranges::input_range Range, class Wanted, class Comparer>
int IndexOf(Range&& sequence, const Wanted& wanted, Comparer matches) {
  return IndexOf(sequence, [&](const auto& element) -> bool { return matches(element, wanted); });
}
template <std::ranges::input_range Range>
int IndexOf(Range&& sequence, const std::ranges::range_value_t<Range>& element) {
  return IndexOf(sequence, element, std::equal_to{});
}

template <class Range>
bool ArrayContains(const Range& array, const std::ranges::range_value_t<Range>& element) {
  return IndexOf(array, element) >= 0;
}
template <class Range>
bool ArrayContains(const Range& array, const std::ranges::range_value_t<Range>& element, int& index) {
  index = IndexOf(array, element);
  return index >= 0;
}

template <class Range>
bool ArrayValueComparison(const Range& array, const Range& otherArray) {
  return std::ranges::equal(array, otherArray);
}

// Between numbers and text. A fraction rounds to the nearest whole number, halves to the even one.
// Throws std::range_error for a text that is no such number, and for a number that does not fit.
template <class To, class From>
To ConvertValue(const From& value) {
  if constexpr (std::same_as<To, std::string>) {
    return fmt::format("{}", value);
  } else if constexpr (std::convertible_to<From, std::string_view>) {
    std::istringstream text{std::string(value)};
    text.imbue(std::locale::classic());
    std::conditional_t<std::integral<To>, long long, double> number{};
    if (char rest = 0; !(text >> number) || text >> rest) throw std::range_error("Not a number: " + text.str());
    return ConvertValue<To>(number);
  } else if constexpr (std::integral<To> && !std::same_as<To, bool>) {
    const long double whole = std::nearbyint(static_cast<long double>(value));
    if (whole >= std::numeric_limits<To>::min() && whole <= std::numeric_limits<To>::max())
      return static_cast<To>(whole);
    throw std::range_error(fmt::format("{} does not fit", value));
  } else {
    return static_cast<To>(value);
  }
}
template <class To, class Range>
std::vector<To> ArrayCast(const Range& array) {
  std::vector<To> converted;
  for (const auto& element : array) converted.push_back(ConvertValue<To>(element));
  return converted;
}

// Leaves the array sorted.
template <class Range, class Map>
void CountArrayFrequencies(Range& array, Map& outValues) {
  std::ranges::sort(array);
  for (const auto& element : array) ++outValues[element];
}

// Adds to `newer` the entries whose keys it lacks.
template <class Map>
Map& MergeDictionaries(const Map& older, Map& newer) {
  newer.insert(older.begin(), older.end());
  return newer;
}

// A copy with the element before that position.
template <std::ranges::input_range Range>
auto Insert(Range&& sequence, int index, std::ranges::range_value_t<Range> element) {
  std::vector<std::ranges::range_value_t<Range>> copy;
  std::ranges::copy(sequence, std::back_inserter(copy));
  if (index < 0 || index > std::ssize(copy)) throw std::out_of_range(fmt::format("Cannot insert at {}", index));
  copy.insert(copy.begin() + index, std::move(element));
  return copy;
}

// What follows is lazy: it reads the source, which must outlive it, afresh at every walk.

// Runs of that length, and then the rest. A size of 0 makes one chunk, and its sign does not matter.
template <std::ranges::forward_range Range>
auto ChunkBy(Range& source, int chunkSize) {
  namespace views = std::views;
  const std::ptrdiff_t size = chunkSize == 0 ? std::numeric_limits<int>::max() : std::abs(std::ptrdiff_t{chunkSize});
  const auto chunk = [&source, size](int index) {
    const auto end = std::ranges::end(source);
    const auto first = std::ranges::next(std::ranges::begin(source), index * size, end);
    return std::ranges::subrange(first, std::ranges::next(first, size, end));
  };
  return views::iota(0) | views::transform(chunk) | views::take_while([](const auto& run) { return !run.empty(); });
}

template <std::ranges::forward_range Range>
auto RepeatSequence(Range& source, int count) {
  namespace views = std::views;
  return views::iota(0, std::max(count, 0)) | views::transform([&source](int) -> Range& { return source; }) |
         views::join;
}

// The first element with each key.
template <std::ranges::forward_range Range, class KeyOf>
class DistinctBy {
 public:
  class Iterator {
   public:
    using value_type = std::ranges::range_value_t<Range>;
    using difference_type = std::ptrdiff_t;

    explicit Iterator(const DistinctBy& view) : view_(&view), at_(std::ranges::begin(*view.source_)) { SkipSeen(); }

    decltype(auto) operator*() const { return *at_; }
    Iterator& operator++() {
      ++at_;
      SkipSeen();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return at_ == std::ranges::end(*view_->source_); }

   private:
    void SkipSeen() {
      while (*this != std::default_sentinel && !seen_.insert(std::invoke(view_->keyOf_, *at_)).second) ++at_;
    }

    const DistinctBy* view_;
    std::ranges::iterator_t<Range> at_;
    std::unordered_set<std::decay_t<std::invoke_result_t<const KeyOf&, std::ranges::range_reference_t<Range>>>> seen_;
  };

  DistinctBy(Range& source, KeyOf keyOf) : source_(&source), keyOf_(std::move(keyOf)) {}

  Iterator begin() const { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  Range* source_;
  KeyOf keyOf_;
};

}  // namespace engine
