// Number parsing that ignores the locale.
#include "engine/base/numbers.h"

#include <charconv>

#include "engine/base/strings.h"

namespace engine {
namespace {

// Trims the text, then has from_chars read it all as one number; leftovers or overflow give none.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes no plus, so one is dropped. "+-5" keeps its plus and fails instead of reading
  // as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace engine
