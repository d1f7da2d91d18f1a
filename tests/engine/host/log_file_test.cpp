// The log file and the previous one: each stays under its cap by keeping its newest whole lines.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/base/temp_folder.h"
#include "engine/host/log_file.h"

namespace engine {
namespace {

// Runs the file log in a temporary folder and reads back what it leaves on disk. Opening a log
// moves the last sitting's text to the previous file and starts an empty one; each message then
// goes through the sink that FileLog returns. Caps are in bytes, and trimming drops the oldest
// lines first. The paths are built from the folder, so the folder has to stay declared before
// them.
class LogFileTest : public testing::Test {
 protected:
  void Put(const std::filesystem::path& path, const std::optional<std::string>& text) const {
    // No text means no file at all, which the cases tell apart from an empty file.
    if (text) std::ofstream(path) << *text;
  }
  // The messages in the log, without their times and levels.
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const std::string& line : Split(ReadFile(log_).value(), '\n')) {
      // Cuts at the first ": ", so a colon and space inside the message itself do no harm.
      if (!line.empty()) messages.push_back(line.substr(line.find(": ") + 2));
    }
    return messages;
  }

  TempFolder folder_;
  std::filesystem::path log_ = folder_.Path() / "log.txt";
  std::filesystem::path previous_ = folder_.Path() / "log.previous.txt";
};

TEST_F(LogFileTest, TheLastSittingsLogIsKeptWithinTheCapUnlessThereWasNone) {
  struct Case {
    const char* what;
    std::optional<std::string> log, previous;
    std::optional<std::string> kept;
  };
  // With a cap of 20, "first line\nsecond\nthird\n" is 24 bytes and keeps its last two lines, 13
  // bytes. In the case cut at a line's start, the last 20 bytes are exactly two lines, and neither
  // may be lost. An empty or absent log leaves the older previous file in place.
  const Case cases[] = {
      {"a first sitting", std::nullopt, std::nullopt, std::nullopt},
      {"a log that fits", "one\ntwo\n", "old\n", "one\ntwo\n"},
      {"a log too large", "first line\nsecond\nthird\n", "old\n", "second\nthird\n"},
      {"a cut at a line's start", "abc\n012345678\n012345678\n", std::nullopt, "012345678\n012345678\n"},
      {"one line too long", "a line that is longer than the cap\n", "old\n", ""},
      {"a sitting that logged nothing", "", "old\n", "old\n"},
      {"a sitting that left no log", std::nullopt, "old\n", "old\n"},
      {"an old previous log too large", std::nullopt, "first line\nsecond\nthird\n", "second\nthird\n"},
  };
  for (const Case& test : cases) {
    std::filesystem::remove(log_);
    std::filesystem::remove(previous_);
    Put(log_, test.log);
    Put(previous_, test.previous);
    // The returned sink is dropped at once: opening alone does the rotation and the trimming.
    FileLog(log_, 20);
    EXPECT_EQ(ReadFile(previous_), test.kept) << test.what;
    EXPECT_EQ(ReadFile(log_), "") << test.what;
  }
}

TEST_F(LogFileTest, TheRunningLogKeepsItsNewestPartAtTheCap) {
  constexpr std::uintmax_t kCap = 400;
  const Log::Sink sink = FileLog(log_, kCap);
  bool reachedCap = false;
  for (int index = 0; index < 100; ++index) {
    sink(Log::Level::Info, fmt::format("line {}", index));
    const auto messages = Messages();
    ASSERT_FALSE(messages.empty());
    // Whole lines, in order, up to the newest.
    for (std::size_t back = 0; back < messages.size(); ++back) {
      // Counting back from the newest message shows that trimming leaves no gap and no half line.
      ASSERT_EQ(messages[messages.size() - 1 - back], fmt::format("line {}", index - static_cast<int>(back)));
    }
    const auto size = std::filesystem::file_size(log_);
    ASSERT_LE(size, kCap) << index;
    // Fewer lines in the file than were written means that trimming has begun.
    reachedCap = reachedCap || messages.size() < static_cast<std::size_t>(index + 1);
    // Trimming must not throw away too much either: once it has begun, more than 100 of the 400
    // bytes stay in use.
    if (reachedCap) EXPECT_GT(size, kCap / 4) << index;
  }
  EXPECT_TRUE(reachedCap);

  // A single message of twice the cap is shortened to fit rather than left out.
  sink(Log::Level::Error, std::string(2 * kCap, 'x'));
  EXPECT_LE(std::filesystem::file_size(log_), kCap);
  EXPECT_EQ(Messages().back().substr(0, 3), "xxx");
}

TEST_F(LogFileTest, WhyTheProgramStoppedReachesTheNewestLogAfterItsSinkIsGone) {
  const auto other = folder_.Path() / "other.txt";
  // Both sinks are temporaries, gone at the end of their statements, so the last message can't
  // depend on a living sink.
  FileLog(other)(Log::Level::Info, "an earlier run");
  FileLog(log_)(Log::Level::Info, "the run");
  WriteToLastLogFile(Log::Level::Error, "why it stopped");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"the run", "why it stopped"}));
  // One line ending in a newline splits into two pieces, the second of them empty.
  EXPECT_EQ(Split(ReadFile(other).value(), '\n').size(), 2u) << "only the newest log hears it";
}

}  // namespace
}  // namespace engine
