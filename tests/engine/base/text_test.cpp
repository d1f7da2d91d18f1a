// Tables, times and names as text.
#include "engine/base/csv.h"
#include "engine/base/names.h"
#include "engine/base/strings.h"
#include "engine/base/time_text.h"
#include "engine/base/tsv_table.h"
#include "support/world_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using TextFormatsTest = test::WorldTest;

// Declared at namespace scope for the ConvertToEnum checks, which look its members up by name.
NAMED_ENUM(Fruit, Apple, Pear)

TEST_F(TextFormatsTest, ATableKeepsEmptyCellsAndSkipsEmptyLines) {
  // With false the cells split at commas and a tab is ordinary text; with true it is the other way
  // round. The empty line vanishes, but the line holding only a carriage return still becomes a
  // row with one empty cell.
  EXPECT_EQ(PopulateFromCSV("a", "a,,b\r\n\n\r\nc\td", false), (CsvRows{{"a", "", "b"}, {""}, {"c\td"}}));
  EXPECT_EQ(PopulateFromCSV("b", "a,b\tc", true), (CsvRows{{"a,b", "c"}}));
  // Having no rows is a failure that returns false and logs the name given as the first argument.
  EXPECT_FALSE(PopulateFromCSV("Blank", "\n\n", true));
  EXPECT_TRUE(Logged("There was no data in this CSV: Blank"));
}

// The order here, not the order in the file's header, decides where a cell lands in a row.
constexpr std::string_view kColumns[] = {"Name", "Price", "Weight"};
constexpr std::string_view kKeys[] = {"Apple", "Pear", "Plum"};

TEST_F(TextFormatsTest, ATsvTableGivesCellsInTheOrderOfTheColumnsAskedFor) {
  const TsvTable table("Weight\tName\tPrice\r\n\n  \t\n5\tPear\t\n", "fruit.tsv", kColumns);
  ASSERT_EQ(table.Rows().size(), 1);
  EXPECT_EQ(table.Rows()[0].line, 4);
  EXPECT_EQ(table.Rows()[0].cells, (std::vector<std::string>{"Pear", "", "5"}));
  EXPECT_THAT([&] { table.Fail(4, "too heavy"); }, testing::ThrowsMessage<AssetError>("fruit.tsv: line 4: too heavy"));
}

TEST_F(TextFormatsTest, ATsvTableRefusesAnyColumnOrRowItDoesNotExpect) {
  const std::string good = "Name\tPrice\tWeight\nApple\t1\t2\nPear\t3\t4\nPlum\t5\t6\n";
  const std::pair<std::string, std::string> refused[] = {
      {"", "line 1: the header has no column \"Name\""},
      {"\n\nApple\t1\t2\n", "line 1: the header has no column \"Name\""},
      {"Name\tWeight\nApple\t2\n", "line 1: the header has no column \"Price\""},
      {"Name\tPrise\tWeight\n", "line 1: unknown column \"Prise\"; the nearest known: \"Price\""},
      {"Name\tPrice\tWeight\tPrice\n", "line 1: the column \"Price\" is repeated"},
      {"Name\tPrice\tWeight\nApple\t1\t2\n\nPear\t3\n", "line 4: 2 cells where the header names 3 columns"},
      {"Name\tPrice\tWeight\nApple\t1\t2\t\n", "line 2: 4 cells where the header names 3 columns"},
      {ReplaceAll(good, "Pear", "Peer"), "line 3: unknown row \"Peer\"; the nearest known: \"Pear\""},
      {ReplaceAll(good, "Plum", "Apple"), "line 4: the row \"Apple\" repeats line 2"},
      {ReplaceAll(good, "Pear\t3\t4\n", ""), "line 4: the table ends without a row \"Pear\""},
      {"Name\tPrice\tWeight\n", "line 2: the table ends without a row \"Apple\""},
  };
  for (const auto& [text, failure] : refused) {
    // Construction and RequireKeys share one lambda because column and cell faults may surface
    // before the keys are looked at. Only the start of the message is compared, as more
    // suggestions may follow the nearest one.
    EXPECT_THAT([&] { TsvTable(text, "fruit.tsv", kColumns).RequireKeys(kKeys); },
                testing::ThrowsMessage<AssetError>(testing::StartsWith("fruit.tsv: " + failure)))
        << text;
  }
  EXPECT_NO_THROW(TsvTable(ReplaceAll(good, "\n", "\r\n"), "fruit.tsv", kColumns).RequireKeys(kKeys));
}

TEST_F(TextFormatsTest, ATsvTableReadsWhatASpreadsheetWrites) {
  const std::string good = "Name\tPrice\tWeight\nApple\t1\t2\nPear\t3\t4\nPlum\t5\t6\n";
  const std::string written[] = {
      "\xEF\xBB\xBF" + good,
      ReplaceAll("\xEF\xBB\xBF" + good, "\n", "\r\n"),
      ReplaceAll(good, "Name\tPrice\tWeight", "NAME\tprice\tWeIgHt"),
  };
  // A byte order mark left in place would become part of the first heading and make "Name"
  // unknown, so the cells are checked as well as the keys.
  for (const std::string& text : written) {
    const TsvTable table(text, "fruit.tsv", kColumns);
    EXPECT_NO_THROW(table.RequireKeys(kKeys)) << text;
    ASSERT_EQ(table.Rows().size(), 3) << text;
    EXPECT_EQ(table.Rows()[0].cells, (std::vector<std::string>{"Apple", "1", "2"})) << text;
  }
  // Past the mark, a fault still names what is visible; ignoring case makes no two columns one.
  const std::pair<std::string, std::string> refused[] = {
      {"\xEF\xBB\xBFName\tPrise\tWeight\n", "line 1: unknown column \"Prise\"; the nearest known: \"Price\""},
      {"\xEF\xBB\xBFNome\tPrice\tWeight\n", "line 1: unknown column \"Nome\"; the nearest known: \"Name\""},
      {"Name\tPrice\tWeight\tPRICE\n", "line 1: the column \"PRICE\" is repeated"},
  };
  for (const auto& [text, failure] : refused) {
    // Constructing the table is enough to throw here, because faults in the header do not wait for
    // RequireKeys.
    EXPECT_THAT([&] { TsvTable(text, "fruit.tsv", kColumns); },
                testing::ThrowsMessage<AssetError>(testing::StartsWith("fruit.tsv: " + failure)))
        << text;
  }
}

TEST_F(TextFormatsTest, ATsvTableKnownByPlaceNamesTheRowOutOfPlace) {
  const std::string header = "Name\tPrice\tWeight\n";
  const std::pair<std::string, std::string> refused[] = {
      {"Pear\t\t\nPlum\t\t\n", "line 2: the row \"Pear\" stands where \"Apple\" belongs"},
      {"Apple\t\t\nPlum\t\t\nPear\t\t\n", "line 3: the row \"Plum\" stands where \"Pear\" belongs"},
      {"Apple\t\t\nPear\t\t\n", "line 4: the table ends without a row \"Plum\""},
      {"Apple\t\t\nPear\t\t\nPlum\t\t\nQuince\t\t\n",
       "line 5: the row \"Quince\" comes after the last known, \"Plum\""},
  };
  for (const auto& [rows, failure] : refused) {
    EXPECT_THAT([&] { TsvTable(header + rows, "fruit.tsv", kColumns).RequireKeysInOrder(kKeys); },
                testing::ThrowsMessage<AssetError>("fruit.tsv: " + failure))
        << rows;
  }
  // The last row has no line break, and its two tabs still make three cells.
  EXPECT_NO_THROW(TsvTable(header + "Apple\t\t\nPear\t\t\nPlum\t\t", "fruit.tsv", kColumns).RequireKeysInOrder(kKeys));
}

TEST_F(TextFormatsTest, TimesAreWrittenAndReadExactly) {
  // Whole days are dropped, so 24h shows as nothing left. 309s is 5 * 60 + 9.
  for (const auto& [span, text] : {std::pair<TimeSpan, std::string>{24h, "00s"}, {309s, "05m 09s"}, {1h, "01h 00m"}}) {
    EXPECT_EQ(TimeToDynamicString(span), text);
  }
  // In the format, hh is the 12-hour clock, so 16 becomes 04, and the backslash makes the next h a
  // plain letter.
  EXPECT_EQ(TimeToString(StringToTime("2031-02-03-16-05-06"), "ddd dd MMMM yy, hh\\h mm tt"),
            "Mon 03 February 31, 04h 05 PM");
  // Equality holds only because the clock stands still between the two calls.
  EXPECT_EQ(StringToTime(""), Clock::Now());
  // In turn: a month without its leading zero, a day that February lacks, and a text without a
  // time.
  for (const char* text : {"2031-2-03-16-05-06", "2031-02-30-16-05-06", "2031-02-03"}) {
    EXPECT_THROW(StringToTime(text), std::invalid_argument) << text;
  }
}

// Moves far beyond either end must stop at the first or last second that the calendar can write,
// rather than overflow.
TEST_F(TextFormatsTest, AMovedClockStaysWithinTheCalendar) {
  Clock::Advance(-1e12);
  EXPECT_EQ(FormatDateTime(Clock::Now()), "0001-01-01 00:00:00");
  Clock::Advance(2e12);
  EXPECT_EQ(FormatDateTime(Clock::Now()), "9999-12-31 23:59:59");
}

TEST_F(TextFormatsTest, NamesAndOrdinals) {
  std::string suffixes;
  // 11, 13 and 111 take "th" in spite of their last digit, and -21 is treated like 21.
  for (const int number : {0, 1, 2, 3, 4, 11, 13, 22, 111, -21}) suffixes += GetOrdinalSuffix(number);
  EXPECT_EQ(suffixes, "thstndrdthththndthst");
  EXPECT_TRUE(Contains("Windup", "DUP", Comparison::IgnoreCase) && !Contains("Windup", "DUP"));
  // The flag folds the text to lower case before hashing, so it matches only hashes made from
  // lower-case names.
  EXPECT_EQ(ToHash("Idle", true), ToHash("idle"));
  EXPECT_NE(ToHash("Idle"), ToHash("idle"));
  // Each half takes 16 hex digits in either case: ...fF is 255 and ...10 is 16.
  EXPECT_EQ(ToHash128("00000000000000fF0000000000000010"), (Hash128{255, 16}));
  EXPECT_FALSE(ToHash128("00000000000000fg0000000000000010"));
  EXPECT_EQ(ConvertToEnum("Pear", Fruit::Apple), Fruit::Pear);
  // Names match by exact case, and a name that does not match gives the fallback.
  EXPECT_EQ(ConvertToEnum("pear", Fruit::Apple), Fruit::Apple);
}

}  // namespace
}  // namespace engine
