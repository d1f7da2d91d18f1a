// Writes and reads times.
#include "engine/base/time_text.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <ctime>
#include <stdexcept>

#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace engine {

namespace {

// Pairs each format field with its `strftime` conversion, for `TimeToString` to look up. That
// function eats the format from the left, writing a field where one matches and a single character
// where none does. `StringToTime` goes the other way for one fixed layout, and uses `TimeToString`
// to check its own result.
struct Field {
  std::string_view pattern;
  const char* conversion;
};

// Longer patterns come before those that they begin with.
constexpr Field kFields[] = {{"yyyy", "%04Y"}, {"yy", "%y"},  {"MMMM", "%B"}, {"MMM", "%b"}, {"MM", "%m"},
                             {"dddd", "%A"},   {"ddd", "%a"}, {"dd", "%d"},   {"HH", "%H"},  {"hh", "%I"},
                             {"mm", "%M"},     {"ss", "%S"},  {"tt", "%p"}};

}  // namespace

std::string TimeToDynamicString(TimeSpan timeSpan) {
  // Whole days are dropped: a day and two hours reads "02h 00m".
  const std::chrono::hh_mm_ss parts(timeSpan % std::chrono::days{1});
  const auto hours = parts.hours().count(), minutes = parts.minutes().count(), seconds = parts.seconds().count();
  if (!parts.is_negative() && hours > 0) return fmt::format("{:02}h {:02}m", hours, minutes);
  if (!parts.is_negative() && minutes > 0) return fmt::format("{:02}m {:02}s", minutes, seconds);
  return fmt::format("{:02}s", seconds);
}

std::string TimeToString(DateTime input, std::string_view format) {
  // Rounding down, not towards zero, puts half a second before 1970 into second -1, where it
  // belongs.
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(input.time_since_epoch()).count();
  std::tm calendar{};
  gmtime_r(&seconds, &calendar);

  std::string text;
  while (!format.empty()) {
    const auto field = std::ranges::find_if(kFields, [&](const Field& f) { return format.starts_with(f.pattern); });
    if (field != std::end(kFields)) {
      std::array<char, 128> buffer{};
      text.append(buffer.data(), std::strftime(buffer.data(), buffer.size(), field->conversion, &calendar));
      format.remove_prefix(field->pattern.size());
      continue;
    }
    // Only the backslash is dropped here, and the next character is copied without a look at the
    // fields. A lone backslash at the end stands for itself.
    if (format.size() > 1 && format.front() == '\\') format.remove_prefix(1);
    text += format.front();
    format.remove_prefix(1);
  }
  return text;
}

DateTime StringToTime(std::string_view input) {
  if (input.empty()) return Clock::Now();
  if (const auto pieces = Split(input, '-'); pieces.size() == 6) {
    // A piece that is no number becomes -1, which cannot survive the comparison below.
    const auto part = [&](std::size_t index) { return ParseInt(pieces[index]).value_or(-1); };
    const auto time = MakeDateTime(part(0), part(1), part(2), part(3), part(4), part(5));
    // Writing it again shows whether every part had its exact width.
    if (time && TimeToString(*time, "yyyy-MM-dd-HH-mm-ss") == input) return *time;
  }
  throw std::invalid_argument(fmt::format("\"{}\" is not a time", input));
}

}  // namespace engine
