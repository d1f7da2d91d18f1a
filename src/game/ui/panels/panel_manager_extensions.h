// Small list routines of the interface framework.
#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

namespace game {

struct PanelManagerExtensions {
  template <std::ranges::common_range Array>
  static auto ConvertToList(const Array& array) {
    return std::vector<std::ranges::range_value_t<Array>>(std::begin(array), std::end(array));
  }

  // Puts the last element in its place. Throws std::out_of_range when there is no such element.
  template <class T>
  static void QuickRemove(std::vector<T>& list, std::size_t index) {
    T& removed = list.at(index);
    std::swap(removed, list.back());
    list.pop_back();
  }
  template <class T>
  static void QuickRemove(std::vector<T>& list, const T& object) {
    QuickRemove(list, static_cast<std::size_t>(std::ranges::find(list, object) - list.begin()));
  }
};

}  // namespace game
