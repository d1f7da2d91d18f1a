// Dates and the wall clock.
#include "engine/base/clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/base/numbers.h"
#include "engine/base/run_state.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

// Tells the time from the machine's clock or from a virtual one kept in the run's state, and turns
// times into the saved text and back. A set `start` is what makes the clock virtual: UtcNow then
// returns it plus the seconds that Advance has summed, and Now returns the same without a zone
// shift. SecondsUntil and CapWait measure from Now, so they follow whichever clock is in force.
// ParseDateTime leaves the judging of its fields to MakeDateTime.
struct VirtualTime {
  std::optional<DateTime> start;
  double elapsed = 0;
};

// A virtual clock can be moved anywhere, but saved times must stay readable.
DateTime WithinTheCalendar(DateTime time) {
  // The last second of the last four-digit year, the same limit that MakeDateTime accepts, so a
  // clamped time still parses once it is formatted.
  constexpr DateTime kLatest = chrono::local_days{chrono::year{9999} / 12 / 31} + chrono::seconds{86399};
  return std::clamp(time, kMinDateTime, kLatest);
}

}  // namespace

TimeSpan FromSeconds(double seconds) {
  constexpr double kLongest = 4e11;  // More than the calendar holds, and far from overflowing.
  // NaN is the one value unequal to itself. It becomes 0 here because clamp would let it through
  // to the rounding, while infinities end at the bounds.
  const double bounded = seconds == seconds ? std::clamp(seconds, -kLongest, kLongest) : 0;
  return chrono::round<TimeSpan>(chrono::duration<double>(bounded));
}

std::string FormatDateTime(DateTime time) {
  const auto midnight = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(time - midnight);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
  // %n stores how many characters were read and is not counted as a field. "2030-01-31 13:05:00x"
  // fills all six fields but leaves `used` at 19 against a size of 20, so it is refused.
  const int fields = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &year, &month, &day, &hour,
                                 &minute, &second, &used);
  if (fields != 6 || used != std::ssize(text)) return std::nullopt;
  return MakeDateTime(year, month, day, hour, minute, second);
}

std::optional<DateTime> MakeDateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
  if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
  const auto date = chrono::year{year} / month / day;
  // The range check lets day 31 through for every month; this refuses dates such as 2030-02-30.
  if (!date.ok()) return std::nullopt;
  return chrono::local_days{date} + chrono::hours{hour} + chrono::minutes{minute} + chrono::seconds{second};
}

DateTime Clock::UtcNow() {
  if (const auto& time = RunState<VirtualTime>(); time.start) {
    return WithinTheCalendar(*time.start + FromSeconds(time.elapsed));
  }
  return DateTime{chrono::floor<TimeSpan>(chrono::system_clock::now().time_since_epoch())};
}

DateTime Clock::Now() {
  if (IsVirtual()) return UtcNow();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The offset is in seconds east of UTC and includes daylight saving time, so it has to be taken
  // for the present moment.
  return UtcNow() + chrono::seconds{local.tm_gmtoff};
}

// Replacing the whole state also puts `elapsed` back to 0, so earlier calls of Advance do not
// shift the new start.
void Clock::SetVirtual(DateTime now) { RunState<VirtualTime>() = {now}; }
int Clock::SecondsUntil(DateTime time) { return std::max(0, ToInt(TotalSeconds(time - Now()))); }

bool Clock::CapWait(DateTime& end, TimeSpan length) {
  const DateTime latest = Now() + length;
  if (end <= latest) return false;
  end = latest;
  return true;
}

bool Clock::IsVirtual() { return RunState<VirtualTime>().start.has_value(); }
void Clock::Advance(double seconds) { RunState<VirtualTime>().elapsed += seconds; }

}  // namespace engine
