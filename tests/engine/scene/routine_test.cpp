// When routines run and when they end.
#include "engine/scene/frame_time.h"
#include "support/world_test.h"

namespace engine {
namespace {

// It counts before it waits, so the count is one as soon as the routine starts and then grows by
// one for each wait that ends.
Routine CountEvery(Wait wait, int* count) {
  for (;;) {
    ++*count;
    co_await wait;
  }
}

Routine StopSelf(RoutineHandle* self, int* count) {
  // The first wait is needed because the caller's handle is assigned only after StartRoutine has
  // returned, and the routine runs up to here within that call.
  co_await WaitOneFrame();
  // Stopping does not cut the running step short: the nested routine still counts once before its
  // first wait, and is never resumed.
  self->Stop();
  co_await CountEvery(WaitOneFrame(), count);
}

Routine ThrowNextFrame() {
  co_await WaitOneFrame();
  throw std::runtime_error("boom");
}

Routine AfterNested(Routine nested, bool* reached) {
  co_await nested;
  *reached = true;
}

Routine Sleep(double seconds) { co_await WaitSeconds(seconds); }

struct Routines : test::WorldTest {
  Component& host = CreateObject("host").Add<Component>();
  int count = 0;
};

TEST_F(Routines, StepAtOnceSurviveADisabledComponentAndEndWithTheObject) {
  const RoutineHandle routine = host.StartRoutine(CountEvery(WaitOneFrame(), &count));
  EXPECT_EQ(count, 1);
  host.SetEnabled(false);
  RunFrames(2);
  EXPECT_EQ(count, 3);
  // Switching the object off ends the routine for good; switching it back on does not revive it,
  // unlike disabling the component, which leaves it running.
  host.Owner().SetActive(false);
  host.Owner().SetActive(true);
  RunFrames(2);
  EXPECT_EQ(count, 3);
  EXPECT_FALSE(routine);
}

TEST_F(Routines, OnlyRealTimeWaitsEndWhileTimeStandsStill) {
  int realCount = 0;
  host.StartRoutine(CountEvery(WaitSeconds(1), &count));
  host.StartRoutine(CountEvery(WaitRealSeconds(1), &realCount));
  // Both count once at the start and once after this second. The two seconds at scale zero then
  // add two to the real count only.
  RunSeconds(1);
  Time::SetScale(0);
  RunSeconds(2);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(realCount, 4);
}

TEST_F(Routines, OneThatStopsItselfRunsToItsNextWait) {
  RoutineHandle self;
  self = host.StartRoutine(StopSelf(&self, &count));
  RunFrames(5);
  EXPECT_EQ(count, 1);
}

TEST_F(Routines, ANestedOneResumesItsParentUnlessItThrows) {
  bool afterSleep = false, afterThrow = false;
  host.StartRoutine(AfterNested(ThrowNextFrame(), &afterThrow));
  host.StartRoutine(AfterNested(Sleep(0.5), &afterSleep));
  // Half a second is 30 frames of a sixtieth, so after 29 the sleeper must still be waiting.
  RunFrames(29);
  EXPECT_FALSE(afterSleep);
  RunFrames();
  EXPECT_TRUE(afterSleep);
  EXPECT_FALSE(afterThrow);
  expectedFaults = 1;
}

}  // namespace
}  // namespace engine
