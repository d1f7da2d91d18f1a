// The named values that travel with an analytics event.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// Null, a flag, a whole number, a number or a text.
struct EventValue {
  std::variant<std::monostate, bool, std::int64_t, double, std::string> value;

  EventValue() = default;
  EventValue(bool flag) : value(flag) {}
  EventValue(int number) : value(std::int64_t{number}) {}
  EventValue(std::int64_t number) : value(number) {}
  EventValue(double number) : value(number) {}
  EventValue(const char* text) : value(std::string(text)) {}
  EventValue(std::string_view text) : value(std::string(text)) {}
  EventValue(std::string text) : value(std::move(text)) {}
};

// Keeps the order in which its names were first set.
class EventParameters {
 public:
  using Entry = std::pair<std::string, EventValue>;

  EventParameters() = default;
  EventParameters(std::initializer_list<Entry> entries) : entries_(entries) {}

  // A name that is already there keeps its place.
  void Set(std::string_view name, EventValue value);
  void SetAll(const EventParameters& others);
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

// Compact JSON: one object, or an array of them.
std::string ToJson(const EventParameters& parameters);
std::string ToJson(std::span<const EventParameters> list);

}  // namespace platform
