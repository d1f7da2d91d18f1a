// A profile file far larger than its kind can be is set aside unread, and the start goes on without it.
#include "platform/desktop/profile_file.h"

#include <gtest/gtest.h>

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

TEST_F(ProfileFileTest, AFileFarPastItsCapIsSetAsideUnreadOnceAndTheStartGoesOn) {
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
    SCOPED_TRACE(name);
    const engine::TempFolder profile;
    const auto file = profile.Path() / name;
    std::ofstream(file) << "x";
    std::filesystem::resize_file(file, kHuge);
    if (earlier) std::ofstream(profile.Path() / earlier) << "earlier";
    log.clear();

    std::string held;
    ASSERT_NO_THROW(held = start(profile.Path()));
    EXPECT_EQ(engine::ReadFile(file), held) << "a fresh file in its place";
    EXPECT_LT(held.size(), 1000u);
    EXPECT_EQ(std::filesystem::file_size(profile.Path() / aside), kHuge);
    if (earlier) EXPECT_EQ(engine::ReadFile(profile.Path() / earlier), "earlier");
    const auto named = std::ranges::count_if(log, [&](const std::string& line) {
      return line.find(file.string() + " holds") != line.npos && line.find(aside) != line.npos;
    });
    EXPECT_EQ(named, 1) << testing::PrintToString(log);

    // The next start meets the fresh file and sets nothing more aside.
    log.clear();
    ASSERT_NO_THROW(start(profile.Path()));
    EXPECT_TRUE(log.empty()) << testing::PrintToString(log);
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
