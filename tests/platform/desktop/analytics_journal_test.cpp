// The analytics file's size cap.
#include "platform/desktop/analytics_journal.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/base/temp_folder.h"

namespace platform {
namespace {

// Records a hundred events into a file capped at 1000 bytes and checks its size after each, then
// that both ends of the file are whole records.
TEST(AnalyticsJournalTest, StaysUnderItsCapByDroppingWholeOldLines) {
  const engine::TempFolder folder;
  const auto file = folder.Path() / "analytics.jsonl";
  AnalyticsJournal journal(file, 1000);
  journal.SetCollecting(true);
  for (int i = 0; i < 100; ++i) {
    journal.Record("product", "tick", {{"n", i}});
    ASSERT_LE(std::filesystem::file_size(file), 1000u);
  }
  const std::string text = engine::ReadFile(file).value();
  EXPECT_TRUE(text.starts_with(R"({"time":)"));
  EXPECT_TRUE(text.ends_with("\"parameters\":{\"n\":99}}\n"));
  // Several lines must remain, so emptying the file at the cap would not pass.
  EXPECT_GT(engine::Split(text, '\n').size(), 4u);
}

}  // namespace
}  // namespace platform
