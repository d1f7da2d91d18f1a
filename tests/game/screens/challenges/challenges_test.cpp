// Challenges: their locks, tries and refills.
#include <gmock/gmock.h>

#include "game/core/master_manager.h"
#include "game/progression/challenges/challenges_container.h"
#include "support/game_test.h"

namespace game {
namespace {

class ChallengesTest : public test::GameTest {
 protected:
  static ChallengesContainer& All() { return MasterManager::ChallengesContainer(); }
  // Looked up afresh at each call, so no reference is carried across a Restart.
  static ChallengeInfo& Forest() { return *All().GetChallengeInfo(ChallengeLevel::ForestFrenzy); }
};

TEST_F(ChallengesTest, IsAnnouncedOnceAndItsSeriesWrapsRound) {
  // The saved index 99 lies past the end of the series and must be read back as 0.
  Boot(test::Veteran(20, {{"ForestFrenzy_currentIndex", 99}}));
  EXPECT_EQ(All().GetNewlyUnlockedChallenge(), &Forest());
  Restart();
  // The announcement is remembered in the save, so a restart does not repeat it.
  EXPECT_FALSE(All().GetNewlyUnlockedChallenge());
  EXPECT_EQ(Forest().currentIndex, 0) << "a damaged index";
  Forest().SetCurrentIndex(Forest().container->NumberOfLevels() - 1);
  Forest().MoveToNextLevel();
  EXPECT_EQ(Forest().currentIndex, 0);
}

TEST_F(ChallengesTest, ThePeriodRunsFromTheFirstTry) {
  Boot(test::Veteran(21));
  const double period = Forest().hoursBetweenResets * 3600;
  Forest().UseEnergy();
  Forest().MoveToNextLevel();
  // The first try starts the period and the rest are spent 600 seconds before its end. Were it
  // counted from the last try, the 600 seconds added below would not bring the reset.
  player().MoveClock(period - 600);
  while (!Forest().OutOfEnergy()) Forest().UseEnergy();
  Restart();
  EXPECT_TRUE(Forest().OutOfEnergy());
  EXPECT_FALSE(All().ExistsUnviewedContainer());
  player().MoveClock(600);
  Restart();
  EXPECT_EQ(Forest().timesAttempted, 0);
  EXPECT_EQ(Forest().currentIndex, 0);
}

TEST_F(ChallengesTest, AClockSetBackNeverStretchesThePeriod) {
  Boot(test::Veteran(21));
  Forest().UseEnergy();
  player().MoveClock(-30 * 24 * 3600);
  Restart();
  // With the clock 30 days back, the stored reset time would lie a period and 30 days ahead. It
  // must be pulled in to one period at most, without giving back the try already used.
  EXPECT_LE(Clock::SecondsUntil(Forest().resetTime), Forest().hoursBetweenResets * 3600);
  EXPECT_EQ(Forest().timesAttempted, 1);
}

TEST_F(ChallengesTest, TheTabRefillsTriesAndALockSwallowsTaps) {
  BootToMenu(
      test::Undisturbed(21, {{"ForestFrenzy_timesAttempted", 3}, {"ForestFrenzy_resetTime", "2030-01-15 13:00:00"}}));
  Play("tap Nav/Challenges\nuntil Challenges\nexpect labels Watch an ad");
  // The script fails when its tap is not taken, which is what a locked challenge should cause.
  EXPECT_THROW(Play("tap Challenges/DesertDisaster"), playtest::Failure);
  // The hour passes while the game is out of focus, so the refill has to be noticed on return.
  Play("focus off\nclock 3600\nfocus on\nexpect labels Tries left: 3");
}

}  // namespace
}  // namespace game
