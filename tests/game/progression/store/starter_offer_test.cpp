// The starter pack's offer: it lasts 48 hours from its start, then starts again until the pack is bought.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace engine;

class StarterOfferTest : public test::GameTest {
 protected:
  // The offer's saved start, this many seconds from the clock's.
  void WriteStart(int secondsAhead) {
    WriteSave(test::Undisturbed(4));
    auto saved = nlohmann::json::parse(ReadFile(profile.Path() / "preferences.json").value());
    saved["fppTimerStarted"] = 1;
    saved["fppStartTime"] = FormatDateTime(options.now + std::chrono::seconds(secondsAhead));
    WriteFile("preferences.json", saved.dump());
  }
  // Seconds from the saved start to now.
  static double SinceStart() {
    const auto start = ParseDateTime(platform::Service<platform::Preferences>().GetString("fppStartTime", ""));
    return start ? TotalSeconds(Clock::Now() - *start) : -1e9;
  }
};

constexpr int kLength = 48 * 3600;

TEST_F(StarterOfferTest, AClockSetBackCannotKeepItOpenPastItsLength) {
  WriteStart(5 * 24 * 3600);
  Boot();
  EXPECT_GE(SinceStart(), 0) << "a start ahead of the clock moves back to now";
  EXPECT_LT(SinceStart(), 60);
  // The moved start is saved: a start that was not would move to the new now at the next one.
  Play("clock 3600\nwait 1");
  KillAndRestart();
  EXPECT_GE(SinceStart(), 3600);
  Play(fmt::format("clock {}", kLength - 3700));
  EXPECT_GE(SinceStart(), kLength - 100) << "still the first offer";
  Play("clock 200");
  EXPECT_LT(SinceStart(), 10) << "over 48 hours after it was capped, the offer starts again";
}

TEST_F(StarterOfferTest, AStartInThePastKeepsItsPlace) {
  WriteStart(-3600);
  Boot();
  EXPECT_GE(SinceStart(), 3600);
  EXPECT_LT(SinceStart(), 3660);
}

}  // namespace
}  // namespace game
