// The text formats, the tuning table and the report mail.
#include "game/core/global.h"

#include <fmt/ranges.h>

#include "engine/base/data.h"
#include "engine/base/strings.h"
#include "game/core/variables.h"
#include "platform/mailer.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "support/world_test.h"

namespace game {
namespace {

using GlobalTest = test::WorldTest;

TEST_F(GlobalTest, FormatsCountdownsAndOrdinals) {
  // 3725 is 3600 + 2 * 60 + 5. A part of a second counts as a whole one without carrying, so 59.6
  // shows 60 seconds and not a minute. From a day on, the plain form lets the hours run past 24,
  // while the large one names the day and drops the seconds. Negative times show as zero.
  const std::tuple<float, const char*, const char*> cases[]{{3725, "01:02:05", "01h 02m 05s"},
                                                            {59.6f, "00:00:60", "00h 00m 60s"},
                                                            {90061, "25:01:01", "1d 01h 01m"},
                                                            {-61, "00:00:00", "00h 00m 00s"}};
  for (const auto& [seconds, plain, large] : cases) {
    EXPECT_EQ(Global::TimeFormattedString(seconds), plain);
    EXPECT_EQ(Global::LargeTimeFormattedString(seconds), large);
  }
  std::string suffixes;
  // 11, 13 and 112 take "th" in spite of their last digit, while 21 goes by it.
  for (const int number : {1, 2, 3, 4, 11, 13, 21, 112}) suffixes += Global::GetCounterSuffix(number) + ' ';
  EXPECT_EQ(suffixes, "st nd rd th th th st th ");
}

TEST_F(GlobalTest, AModelStageCountsTheStageRanksReached) {
  // Ranks from 1 to 5 are their own stage; lower ones are held at 1, and 10 still gives 5.
  const std::pair<int, int> cases[]{{-3, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {10, 5}};
  for (const auto& [rank, stage] : cases) EXPECT_EQ(Global::GetMeshUpgradeLevel(rank), stage) << rank;
}

TEST_F(GlobalTest, ReadsTheTuningTableAndRefusesBadLines) {
  // Every name in its own row with as many numbers as it needs, the columns the other way round.
  std::string good = "Values\tName\r\n  \n";
  for (const Variables::Name name : EnumValues<Variables::Name>()) {
    std::vector<std::string> values(Variables::Count(name), "3.9");
    // A sign, a leading space and an exponent are all accepted: " 1e1" reads as 10.
    if (name == Variables::stunTimes) values = {"-2.5", " 1e1", "0"};
    good += fmt::format("{}\t{}\r\n", fmt::join(values, ","), EnumName(name));
  }
  Variables::ReadFromString(good);
  EXPECT_EQ(Variables::GetFloats(Variables::stunTimes), (std::vector{-2.5f, 10.f, 0.f}));
  // GetInt() takes the first number of a row and cuts off its fraction towards zero: -2.5 becomes
  // -2, and 3.9 becomes 3.
  EXPECT_EQ(Variables::GetInt(Variables::stunTimes), -2);
  EXPECT_EQ(Variables::GetInt(Variables::coinRewardMultiplier), 3);

  const std::string variance = "3.9,3.9\tAttackSpeedVariance";
  // Nearly all of these are the good table with one thing changed. A replacement that matched
  // nothing would leave the table good, and the case would fail for want of an error. 1e39 is
  // refused because it exceeds the largest float, about 3.4e38.
  const std::pair<std::string, std::string> refused[] = {
      {ReplaceAll(good, "WaitTimeForBasicChest", "WaitTimeForBasicChst"),
       "line 3: unknown row \"WaitTimeForBasicChst\"; the nearest known: \"WaitTimeForBasicChest\""},
      {ReplaceAll(good, variance + "\r\n", ""), "line 9: the table ends without a row \"AttackSpeedVariance\""},
      {good + "1,2,3\tStunTimes\n", "line 10: the row \"StunTimes\" repeats line 7"},
      {ReplaceAll(good, "1e1", "x"), "line 7: \"x\" is no number, for StunTimes"},
      {ReplaceAll(good, "3.9\tMaxSkipCostForEpicChest", "\tMaxSkipCostForEpicChest"),
       "line 6: \"\" is no number, for MaxSkipCostForEpicChest"},
      {ReplaceAll(good, "3.9\tMaxSkipCostForEpicChest", "MaxSkipCostForEpicChest"), "line 6: 1 cells"},
      {"WaitTimeForBasicChest\t1\n", "line 1: unknown column \"WaitTimeForBasicChest\""},
      // A reader indexes each list as far as its count, so a row of another length is refused at once.
      {ReplaceAll(good, variance, "-0.1\tAttackSpeedVariance"), "line 8: AttackSpeedVariance needs 2 numbers, not 1"},
      {ReplaceAll(good, "0\tStunTimes", "0,4\tStunTimes"), "line 7: StunTimes needs 3 numbers, not 4"},
      // A stray comma is named as such, whatever the count comes to.
      {ReplaceAll(good, "0\tStunTimes", "0,\tStunTimes"),
       "line 7: StunTimes has an empty part, number 4 of 4: a comma too many, or a number left out"},
      {ReplaceAll(good, "-2.5, 1e1,0\tStunTimes", "-2.5,,0\tStunTimes"),
       "line 7: StunTimes has an empty part, number 2 of 3"},
      {ReplaceAll(good, "3.9\tWaitTimeForBasicChest", "1,1\tWaitTimeForBasicChest"),
       "line 3: WaitTimeForBasicChest needs 1 number, not 2"},
      {ReplaceAll(good, "3.9,3.9\tCoinRewardMultiplier", "3.9\tCoinRewardMultiplier"),
       "line 9: CoinRewardMultiplier needs 10 numbers, not 9"},
      {ReplaceAll(good, "1e1", "nan"), "line 7: \"nan\" is no finite number, for StunTimes"},
      {ReplaceAll(good, "1e1", "-inf"), "line 7: \"-inf\" is no finite number, for StunTimes"},
      {ReplaceAll(good, "1e1", "1e39"), "line 7: \"1e39\" is no number, for StunTimes"},
  };
  for (const auto& [text, failure] : refused) {
    // Only the start of the message is compared, so a failure may say more than is listed here.
    EXPECT_THAT([&] { Variables::ReadFromString(text); },
                testing::ThrowsMessage<AssetError>(testing::StartsWith("assets/tables/Variables.tsv: " + failure)))
        << text;
  }

  Variables::Init();
  // The row holds one multiplier for each rank, so a change of maxRank needs a row of the new
  // length.
  EXPECT_EQ(Variables::GetFloats(Variables::coinRewardMultiplier).size(), std::size_t{Global::maxRank});
}

TEST_F(GlobalTest, MailThatDoesNotGoIsNeverReportedAsSent) {
  struct RefusingMailer : platform::Mailer {
    // Any text passed to `done` here stands for the reason of a failure, and it is passed before
    // Send() returns.
    void Send(platform::Mail, std::function<void(const std::string&)> done) override { done("no route"); }
  };
  platform::Provide<platform::Mailer, RefusingMailer>();
  auto& settings = platform::Provide<platform::Settings>();
  std::string outcome;
  const auto send = [&] {
    return Global::SendSmtpMail(
        "Hello", [&] { outcome += "sent "; }, [&] { outcome += "failed "; });
  };

  // Without a host and an account the mail is not handed over, yet the failure callback still
  // runs.
  EXPECT_FALSE(send());
  settings.values = {{"reportMailHost", "mail.example.org"}, {"reportMailAccount", "bugs@example.org"}};
  // True means only that the mail went to the mailer. Whether it was sent is told by the
  // callbacks, and here the failure one runs again, which makes the second "failed".
  EXPECT_TRUE(send());
  EXPECT_EQ(outcome, "failed failed ");
  EXPECT_TRUE(Logged("Failed to send mail because no route"));
}

}  // namespace
}  // namespace game
