// The quick JSON reader makes exactly what the full parser makes, and leaves it everything else.
#include "engine/base/plain_json.h"

#include <gmock/gmock.h>

#include "engine/base/assets.h"
#include "engine/base/json_text.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The text form tells a double from a whole number, which equality does not.
std::string FullParse(std::string_view text) { return Json::parse(text, nullptr, true, true).dump(); }

// Comparing dumps also checks the order of keys, which ordered_json keeps.
TEST(PlainJson, ReadsEveryShippedFileAsTheFullParserDoes) {
  int files = 0;
  for (const std::string& path : Assets::List("")) {
    if (!path.ends_with(".json")) continue;
    const std::string text = Assets::ReadText(path);
    const auto quick = ParsePlainJson(text, kDeepestJsonNesting);
    ASSERT_TRUE(quick) << path;
    EXPECT_EQ(quick->dump(), FullParse(text)) << path;
    ++files;
  }
  // A floor on the count, since an empty listing would let the loop pass without comparing
  // anything.
  EXPECT_GT(files, 300);
}

TEST(PlainJson, AgreesOnTheEdgesAndLeavesTheRest) {
  // The two long numbers are the largest unsigned and the smallest signed 64-bit values, the last
  // that still fit a whole number.
  const std::string_view agreed[] = {
      R"({"a": [1, -2, 0, -0, 2.5, -1e3, 1E+2, 0.125e-1], "b": {"c": null, "d": [true, false]}, "e": []})",
      R"({"tabs\tand\"quotes\"": "a\\b\/c\n\r\b\f", "": {}})",
      "// a note\n{ /* inline */ \"a\" /* more */ : 1 } // end",
      "\r\n\t 18446744073709551615 ",
      "-9223372036854775808",
      R"("just text")",
  };
  for (const std::string_view text : agreed) {
    const auto quick = ParsePlainJson(text, kDeepestJsonNesting);
    ASSERT_TRUE(quick) << text;
    EXPECT_EQ(quick->dump(), FullParse(text)) << text;
  }
  const std::string_view left[] = {
      R"({"a": 1, "a": 2})",
      R"({"a": "\u00e9"})",
      "{\"a\": \"\xC3\xA9\"}",
      "\xEF\xBB\xBF{}",
      "{\"a\": \"line\nbreak\"}",
      "18446744073709551616",
      "-9223372036854775809",
      "1e999",
      "01",
      "1.",
      ".5",
      "+1",
      "[1,]",
      "{\"a\" 1}",
      "{} {}",
      "/ {}",
      "/* open",
      "",
      "tru",
      "[1 2]",
  };
  for (const std::string_view text : left) EXPECT_FALSE(ParsePlainJson(text, kDeepestJsonNesting)) << text;

  // The limit is inclusive: three nested lists pass a limit of 3, a fourth does not.
  EXPECT_TRUE(ParsePlainJson("[[[]]]", 3));
  EXPECT_FALSE(ParsePlainJson("[[[[]]]]", 3));
}

}  // namespace
}  // namespace engine
