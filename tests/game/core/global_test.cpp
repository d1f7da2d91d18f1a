// The text formats, the tuning table and the report mail.
#include "game/core/global.h"

#include "engine/base/data.h"
#include "game/core/variables.h"
#include "platform/mailer.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "support/world_test.h"

namespace game {
namespace {

using GlobalTest = test::WorldTest;

TEST_F(GlobalTest, FormatsCountdownsAndOrdinals) {
  const std::tuple<float, const char*, const char*> cases[]{{3725, "01:02:05", "01h 02m 05s"},
                                                            {59.6f, "00:00:60", "00h 00m 60s"},
                                                            {90061, "25:01:01", "1d 01h 01m"},
                                                            {-61, "00:00:00", "00h 00m 00s"}};
  for (const auto& [seconds, plain, large] : cases) {
    EXPECT_EQ(Global::TimeFormattedString(seconds), plain);
    EXPECT_EQ(Global::LargeTimeFormattedString(seconds), large);
  }
  std::string suffixes;
  for (const int number : {1, 2, 3, 4, 11, 13, 21, 112}) suffixes += Global::GetCounterSuffix(number) + ' ';
  EXPECT_EQ(suffixes, "st nd rd th th th st th ");
}

TEST_F(GlobalTest, AModelStageCountsTheStageRanksReached) {
  const std::pair<int, int> cases[]{{-3, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {10, 5}};
  for (const auto& [rank, stage] : cases) EXPECT_EQ(Global::GetMeshUpgradeLevel(rank), stage) << rank;
}

TEST_F(GlobalTest, ReadsTheTuningTableAndRefusesBadLines) {
  Variables::ReadFromString("A\t-2.5, 1e1\tnote\r\n  \nB\t3.9\n");
  EXPECT_EQ(Variables::GetFloats("A"), (std::vector{-2.5f, 10.f}));
  EXPECT_EQ(Variables::GetInt("A"), -2);
  EXPECT_EQ(Variables::GetInt("B"), 3);
  for (const char* bad : {"A\t1\nA\t2", "A\t", "A", "A\t1,x"}) {
    EXPECT_THROW(Variables::ReadFromString(bad), AssetError) << bad;
  }

  Variables::Init();
  EXPECT_EQ(Variables::GetFloats(Variables::coinRewardMultiplier).size(), std::size_t{Global::maxRank});
}

TEST_F(GlobalTest, MailThatDoesNotGoIsNeverReportedAsSent) {
  struct RefusingMailer : platform::Mailer {
    void Send(platform::Mail, std::function<void(const std::string&)> done) override { done("no route"); }
  };
  platform::Provide<platform::Mailer, RefusingMailer>();
  auto& settings = platform::Provide<platform::Settings>();
  std::string outcome;
  const auto send = [&] {
    return Global::SendSmtpMail(
        "Hello", [&] { outcome += "sent "; }, [&] { outcome += "failed "; });
  };

  EXPECT_FALSE(send());
  settings.values = {{"reportMailHost", "mail.example.org"}, {"reportMailAccount", "bugs@example.org"}};
  EXPECT_TRUE(send());
  EXPECT_EQ(outcome, "failed failed ");
  EXPECT_TRUE(Logged("Failed to send mail because no route"));
}

}  // namespace
}  // namespace game
