// Tables, times and names as text.
#include "engine/base/csv.h"
#include "engine/base/names.h"
#include "engine/base/strings.h"
#include "engine/base/time_text.h"
#include "support/world_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using TextFormatsTest = test::WorldTest;

NAMED_ENUM(Fruit, Apple, Pear)

TEST_F(TextFormatsTest, ATableKeepsEmptyCellsAndSkipsEmptyLines) {
  EXPECT_EQ(PopulateFromCSV("a", "a,,b\r\n\n\r\nc\td", false), (CsvRows{{"a", "", "b"}, {""}, {"c\td"}}));
  EXPECT_EQ(PopulateFromCSV("b", "a,b\tc", true), (CsvRows{{"a,b", "c"}}));
  EXPECT_FALSE(PopulateFromCSV("Blank", "\n\n", true));
  EXPECT_TRUE(Logged("There was no data in this CSV: Blank"));
}

TEST_F(TextFormatsTest, TimesAreWrittenAndReadExactly) {
  for (const auto& [span, text] : {std::pair<TimeSpan, std::string>{24h, "00s"}, {309s, "05m 09s"}, {1h, "01h 00m"}}) {
    EXPECT_EQ(TimeToDynamicString(span), text);
  }
  EXPECT_EQ(TimeToString(StringToTime("2031-02-03-16-05-06"), "ddd dd MMMM yy, hh\\h mm tt"),
            "Mon 03 February 31, 04h 05 PM");
  EXPECT_EQ(StringToTime(""), Clock::Now());
  for (const char* text : {"2031-2-03-16-05-06", "2031-02-30-16-05-06", "2031-02-03"}) {
    EXPECT_THROW(StringToTime(text), std::invalid_argument) << text;
  }
}

TEST_F(TextFormatsTest, AMovedClockStaysWithinTheCalendar) {
  Clock::Advance(-1e12);
  EXPECT_EQ(FormatDateTime(Clock::Now()), "0001-01-01 00:00:00");
  Clock::Advance(2e12);
  EXPECT_EQ(FormatDateTime(Clock::Now()), "9999-12-31 23:59:59");
}

TEST_F(TextFormatsTest, NamesAndOrdinals) {
  std::string suffixes;
  for (const int number : {0, 1, 2, 3, 4, 11, 13, 22, 111, -21}) suffixes += GetOrdinalSuffix(number);
  EXPECT_EQ(suffixes, "thstndrdthththndthst");
  EXPECT_TRUE(Contains("Windup", "DUP", Comparison::IgnoreCase) && !Contains("Windup", "DUP"));
  EXPECT_EQ(ToHash("Idle", true), ToHash("idle"));
  EXPECT_NE(ToHash("Idle"), ToHash("idle"));
  EXPECT_EQ(ToHash128("00000000000000fF0000000000000010"), (Hash128{255, 16}));
  EXPECT_FALSE(ToHash128("00000000000000fg0000000000000010"));
  EXPECT_EQ(ConvertToEnum("Pear", Fruit::Apple), Fruit::Pear);
  EXPECT_EQ(ConvertToEnum("pear", Fruit::Apple), Fruit::Apple);
}

}  // namespace
}  // namespace engine
