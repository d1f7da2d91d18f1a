// Durations and dates as text, other than in the saved form.
#pragma once

#include "engine/base/clock.h"

namespace engine {

// The two largest parts below a day: "02h 05m", "05m 09s", "09s".
std::string TimeToDynamicString(TimeSpan timeSpan);

// The format's fields are yyyy, yy, MMMM, MMM, MM, dddd, ddd, dd, HH, hh, mm, ss and tt, with names in the process's
// locale. Anything else stands for itself, as does whatever follows a backslash.
std::string TimeToString(DateTime input, std::string_view format);

// From "yyyy-MM-dd-HH-mm-ss"; an empty text is now. Any other throws std::invalid_argument.
DateTime StringToTime(std::string_view input);

}  // namespace engine
