// What the log passes on: every message as one line of printable text, whatever the values in it hold.
#include "engine/base/log.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/base/temp_folder.h"
#include "engine/host/log_file.h"
#include "support/world_test.h"

namespace engine {
namespace {

using namespace std::string_literals;
using LogTest = test::WorldTest;

TEST_F(LogTest, ControlCharactersAreWrittenOutAndTheRestIsKept) {
  const struct {
    std::string text, escaped;
  } cases[] = {
      {"x\x1b[2J\ay\0z"s, R"(x\x1b[2J\x07y\x00z)"},
      {"one\ntwo\r\n\tthree", R"(one\ntwo\r\n\tthree)"},
      {"\x7f"
       " and \x1f",
       R"(\x7f and \x1f)"},
      // C1 controls, which some terminals obey, as UTF-8; the letters around them are kept whole.
      {"\u009b31m \u0085 \u00a0é中", "\\u009b31m \\u0085 \u00a0é中"},
      {"a lone \xc2 and a path C:\\x1b", "a lone \xc2 and a path C:\\x1b"},
      {"", ""},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(Log::Escaped(test.text), test.escaped) << test.escaped;
    EXPECT_EQ(Log::Escaped(test.escaped), test.escaped) << "escaping twice changes nothing more";
  }
}

TEST_F(LogTest, EveryWayOfLoggingReachesTheSinksAndTheFileEscaped) {
  const TempFolder folder;
  Log::AddSink(FileLog(folder.Path() / "log.txt"));
  const std::string saved = "x\x1b[2J\ay\0z"s;
  Log::Info("[SaveManager] Invalid daily mission \"{}\"", saved);
  Log::Write(Log::Level::Warning, saved);
  expectedFaults = 1;
  // An exception's text is a C string, which ends at its first NUL.
  Log::Fault(std::runtime_error("bad \x1b[2J"), "a\nb");
  WriteToLastLogFile(Log::Level::Error, "Stopped: " + saved);

  const std::string escaped = R"(x\x1b[2J\x07y\x00z)";
  EXPECT_THAT(log, testing::ElementsAre("[SaveManager] Invalid daily mission \"" + escaped + "\"", escaped,
                                        R"(bad \x1b[2J (in a\nb))"));
  const auto lines = Split(ReadFile(folder.Path() / "log.txt").value(), '\n');
  ASSERT_EQ(lines.size(), 5u) << "four whole lines";
  for (int line = 0; line < 4; ++line) {
    EXPECT_THAT(lines[line], testing::EndsWith(line == 3 ? "Stopped: " + escaped : log[line]));
  }
}

}  // namespace
}  // namespace engine
