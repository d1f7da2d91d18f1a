// Dates and the wall clock, which a tool or test can replace with one of its own.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using TimeSpan = std::chrono::milliseconds;
// A calendar time with no zone; the Unix epoch is DateTime{}.
using DateTime = std::chrono::local_time<TimeSpan>;

inline constexpr DateTime kMinDateTime = std::chrono::local_days{std::chrono::year{1} / 1 / 1};

inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
TimeSpan FromSeconds(double seconds);

// The saved form, "2030-01-31 13:05:00".
std::string FormatDateTime(DateTime time);
std::optional<DateTime> ParseDateTime(std::string_view text);
// None for a date or time that does not exist.
std::optional<DateTime> MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

class Clock {
 public:
  static DateTime Now();
  static DateTime UtcNow();
  // Whole seconds from Now, and 0 once the time has passed.
  static int SecondsUntil(DateTime time);
  // Brings a wait's end to at most `length` from now, which a clock set back would otherwise stretch without limit.
  // True when it moved, so that the caller saves it.
  static bool CapWait(DateTime& end, TimeSpan length);

  // Leaves the machine's clock: from here on time is `now`, in UTC, and moves only by Advance.
  static void SetVirtual(DateTime now);
  static bool IsVirtual();
  static void Advance(double seconds);
};

}  // namespace engine
