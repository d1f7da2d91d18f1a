// A start reads each file under assets/ once: what the check read is what the game keeps.
#include <gmock/gmock.h>

#include <map>
#include <mutex>

#include "engine/base/assets.h"
#include "support/game_test.h"

namespace game {
namespace {

using StartReadsTest = test::GameTest;

TEST_F(StartReadsTest, AFreshStartReadsEveryAssetOnceOnItsWayToTheFirstLevel) {
  std::mutex mutex;
  std::map<std::string, int> reads;
  const struct Watching {
    explicit Watching(std::function<void(std::string_view)> watcher) { Assets::WatchReads(std::move(watcher)); }
    ~Watching() { Assets::WatchReads({}); }
  } watching([&](std::string_view path) {
    const std::scoped_lock lock(mutex);
    ++reads[std::string(path)];
  });
  Boot();
  Play("tap Splash/Start\nuntil BattlefieldSetUp 10");

  std::vector<std::string> again;
  for (const auto& [path, count] : reads) {
    if (count > 1) again.push_back(fmt::format("{} {} times", path, count));
  }
  EXPECT_THAT(again, testing::IsEmpty());
  EXPECT_EQ(reads.size(), Assets::List("").size()) << "the check reads every file before the title";
}

}  // namespace
}  // namespace game
