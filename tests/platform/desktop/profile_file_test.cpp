// A profile file far larger than its kind can be, or no file at all, is set aside unread, and the start goes on without
// it.
#include "platform/desktop/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "engine/base/files.h"
#include "engine/base/temp_folder.h"
#include "platform/desktop/analytics_journal.h"
#include "platform/desktop/desktop_device.h"
#include "support/world_test.h"

namespace platform {
namespace {

using ProfileFileTest = test::WorldTest;

// Sparse, so that it costs no disk; read whole it would take all the memory.
constexpr std::uintmax_t kHuge = std::uintmax_t{5} << 30;

// What stands in a file's place, and what the log says of it.
struct Damage {
  const char* what;
  std::function<void(const std::filesystem::path&)> make;
  std::function<bool(const std::filesystem::path&)> isIt;
  const char* said;
};
const Damage kDamages[]{
    {"far past its cap",
     [](const std::filesystem::path& file) {
       std::ofstream(file) << "x";
       std::filesystem::resize_file(file, kHuge);
     },
     [](const std::filesystem::path& file) { return std::filesystem::file_size(file) == kHuge; }, " holds"},
    {"a folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
     [](const std::filesystem::path& file) { return std::filesystem::is_directory(file); },
     " is not a file but a folder"},
    // Opened as a file, it would hang the start for good.
    {"a pipe", [](const std::filesystem::path& file) { mkfifo(file.c_str(), 0600); },
     [](const std::filesystem::path& file) { return std::filesystem::is_fifo(file); },
     " is not a file but a named pipe"},
};

TEST_F(ProfileFileTest, AFileThatCannotBeWhatItIsIsSetAsideUnreadOnceAndTheStartGoesOn) {
  const struct {
    const char* name;
    // A damaged copy from an earlier start, which must not be overwritten.
    const char* earlier;
    const char* aside;
    // Starts with the file, and answers what it now holds.
    std::function<std::string(const std::filesystem::path& profile)> start;
  } cases[]{
      {"device-id", nullptr, "device-id.damaged-1",
       [](const std::filesystem::path& profile) { return DescribeDevice(profile).uniqueId + '\n'; }},
      {"analytics.jsonl", "analytics.damaged-1.jsonl", "analytics.damaged-2.jsonl",
       [](const std::filesystem::path& profile) {
         AnalyticsJournal journal(profile / "analytics.jsonl");
         journal.SetCollecting(true);
         journal.Record("product", "started");
         return engine::ReadFile(profile / "analytics.jsonl").value();
       }},
  };
  for (const auto& [name, earlier, aside, start] : cases) {
    for (const Damage& damage : kDamages) {
      SCOPED_TRACE(fmt::format("{} {}", name, damage.what));
      const engine::TempFolder profile;
      const auto file = profile.Path() / name;
      damage.make(file);
      if (earlier) std::ofstream(profile.Path() / earlier) << "earlier";
      log.clear();

      std::string held;
      ASSERT_NO_THROW(held = start(profile.Path()));
      EXPECT_EQ(engine::ReadFile(file), held) << "a fresh file in its place";
      EXPECT_LT(held.size(), 1000u);
      EXPECT_TRUE(damage.isIt(profile.Path() / aside));
      if (earlier) EXPECT_EQ(engine::ReadFile(profile.Path() / earlier), "earlier");
      const auto named = std::ranges::count_if(log, [&](const std::string& line) {
        return line.find(file.string() + damage.said) != line.npos && line.find(aside) != line.npos;
      });
      EXPECT_EQ(named, 1) << testing::PrintToString(log);

      // The next start meets the fresh file and sets nothing more aside.
      log.clear();
      ASSERT_NO_THROW(start(profile.Path()));
      EXPECT_TRUE(log.empty()) << testing::PrintToString(log);
    }
  }
}

TEST(ProfileFile, DamagedNamesKeepTheKindAndSkipThoseTaken) {
  const engine::TempFolder profile;
  const auto& folder = profile.Path();
  std::ofstream(folder / "preferences.damaged-1.json") << "";
  const std::pair<const char*, const char*> cases[]{{"preferences.json", "preferences.damaged-2.json"},
                                                    {"device-id", "device-id.damaged-1"},
                                                    {"analytics.jsonl", "analytics.damaged-1.jsonl"}};
  for (const auto& [file, damaged] : cases) EXPECT_EQ(NextDamagedName(folder / file), folder / damaged) << file;
}

}  // namespace
}  // namespace platform
