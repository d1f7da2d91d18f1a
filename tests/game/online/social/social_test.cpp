// The leaderboard, the review prompt and sharing.
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/online/social/leaderboard_achievement_manager.h"
#include "game/online/social/rate_me.h"
#include "game/online/social/share_screen_button.h"
#include "platform/desktop/backend/database.h"
#include "platform/services.h"
#include "platform/web_client.h"
#include "support/game_test.h"

namespace game {
namespace {

using SocialTest = test::GameTest;

// Plays the leaderboard, the review prompt and picture sharing in the booted game, driving the
// screens with Play scripts and checking labels, the log and files in the profile. Scores live in
// the profile's backend.sqlite, which the tests also open themselves to damage what the game will
// read next. Settings files are written before the boot that is to use them.
TEST_F(SocialTest, TheLeaderboardKeepsTheBestScore) {
  Boot();
  for (const int score : {41, 57, 12}) MasterManager::LeaderboardAchivementManager().ReportLeaderboardScore(score);
  MasterManager::LeaderboardAchivementManager().ShowLeaderboards();
  Play("until Leaderboard 5\nexpect labels 57\ntap Leaderboard/Close\nwait 1");

  // A board that cannot be read is not passed off as an empty one.
  platform::backend::Database database(profile.Path() / "backend.sqlite");
  database.Write([&] { return database.Query("DROP TABLE board_scores"); });
  MasterManager::LeaderboardAchivementManager().ShowLeaderboards();
  Play("until Leaderboard 5\nexpect labels The rivals file is damaged or cannot be opened.");
}

TEST_F(SocialTest, AScoreThatIsNoWholeNumberNeitherTopsTheBoardNorOutlastsANewOne) {
  Boot();
  LeaderboardAchievementManager& boards = MasterManager::LeaderboardAchivementManager();
  boards.ReportLeaderboardScore(41);
  // Gives the score time to reach the database. The UPDATE and the INSERT below both work from
  // existing rows, so without a stored 41 they would change nothing.
  Play("wait 0.5");
  // Another game wrote text over the player's own score and planted a rival with another.
  platform::backend::Database database(profile.Path() / "backend.sqlite");
  // SQLite sorts text above every number, so 'xyz' would beat 12 in a plain comparison. The member
  // is inserted just before the last query because last_insert_rowid() has to refer to it.
  database.Write([&] {
    database.Query("UPDATE board_scores SET score = 'xyz'");
    database.Query("INSERT INTO board_members (device_digest) VALUES ('planted')");
    return database.Query("INSERT INTO board_scores SELECT board, last_insert_rowid(), 'abc' FROM board_scores");
  });
  boards.ReportLeaderboardScore(12);
  boards.ShowLeaderboards();
  Play("until Leaderboard 5");
  std::vector<std::string> texts;
  for (const auto& label : playtest::Look().labels) texts.push_back(label.text);
  // The planted rival appears second with 0 in place of its text. This matcher ignores order, so
  // the labels on either side of "You" are checked separately for rank and score.
  EXPECT_THAT(texts, testing::IsSupersetOf({"1", "You", "12", "2", "0"}));
  const auto you = std::ranges::find(texts, "You");
  ASSERT_NE(you, texts.end());
  EXPECT_EQ(*std::prev(you), "1");
  EXPECT_EQ(*std::next(you), "12");
  EXPECT_TRUE(Logged("is not a whole number"));
}

TEST_F(SocialTest, TheStoreOpensOnlyWhenASettingNamesIt) {
  // The first pass boots without the setting and must not log the opening; the second boots again
  // with it and must.
  for (const bool named : {false, true}) {
    if (named) WriteFile("settings.json", R"({"storeAddress": "market://details?id="})");
    BootToMenu(test::Undisturbed(4));
    EXPECT_TRUE(Global::FindObjectOfType<RateMe>()->ShowRateMe());
    Play("until Rate 5\ntap Rate/Rate");
    EXPECT_EQ(Logged("Opening market://details?id=org.windupbrigade.game"), named);
  }
}

TEST_F(SocialTest, AStoresOwnIdIsLookedUpUntilItIsFound) {
  struct FlakyStore : platform::WebClient {
    void Get(const std::string&, std::function<void(const platform::WebResponse&)> done) override {
      // The first answer finds nothing and the second holds id 42, so the test passes only if the
      // lookup is repeated.
      done({"", 200, ++requests == 1 ? R"({"results": []})" : R"({"results": [{"trackId": 42}]})"});
    }
    int requests = 0;
  };
  WriteFile("settings.json", R"({"storeLookupAddress": "https://example.org/"})");
  Boot();
  platform::Provide<platform::WebClient, FlakyStore>();
  auto& rateMe = CreateObject("RateMe").Add<RateMe>();
  rateMe.storeHasOwnIds = true;
  rateMe.urlType = RateMe::URLType::AppleSearchAPI;
  rateMe.InitRateMe();
  // No id is known yet, so the prompt is refused; the wait below outlasts the pause before the
  // next lookup.
  EXPECT_FALSE(rateMe.ShowRateMe());
  Play("wait 11");
  EXPECT_TRUE(Logged("APPid = 42"));
}

TEST_F(SocialTest, SharingWritesASquarePictureOrStops) {
  const auto file = profile.Path() / "screenshot.png";
  BootToMenu(test::Undisturbed(4));
  auto& button = CreateObject("Share").Add<ShareScreenButton>();
  // A directory that is not empty stands where the picture belongs, so the file cannot be written
  // there.
  std::filesystem::create_directories(file / "in the way");
  button.ShareScreenshot();
  Play("wait 1");
  EXPECT_TRUE(Logged("Cannot write the picture"));
  EXPECT_FALSE(playtest::Look().sheet);

  std::filesystem::remove_all(file);
  button.ShareScreenshot();
  Play("until Share 5");
  // In a PNG the width starts at byte 16, after an 8-byte signature and the 8-byte head of the
  // first chunk. Bytes 2 and 0x1c make 2 * 256 + 28 = 540. The expected string needs its explicit
  // length, as it starts with a zero byte.
  const std::string png = ReadFile(file).value();
  // The header's width and height, 540 each; a blank picture of that size would pack into a few kilobytes.
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\2\x1c\0\0\2\x1c", 8));
  EXPECT_GT(png.size(), 20'000u);
}

}  // namespace
}  // namespace game
