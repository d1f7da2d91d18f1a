// Asynchronous results, and the routines and schedulers around them.
#include <gmock/gmock.h>

#include "game/core/async/async_callback_queue.h"
#include "game/core/async/callback_group_handler.h"
#include "game/core/async/function_execution_scheduler.h"
#include "game/core/async/wait_conditions.h"
#include "support/world_test.h"

namespace game {
namespace {

using Routines = CoroutineExtensions;
using testing::ElementsAre;

// Gives each test a running record of what was called, and a component on which routines can run.
class AsyncTest : public test::WorldTest {
 protected:
  Action Note(std::string word) {
    // The words are joined in the order of the calls, so one string checks both order and number:
    // two calls may give "error released ". The action points at the fixture and must not outlive
    // it.
    return [this, word] { notes += word + ' '; };
  }

  std::string notes;
  // Routines started on this component end with its scene.
  Component& host = CreateObject("Host").Add<Component>();
};

TEST_F(AsyncTest, OneShotCallbacksAndTasksTakeOnlyTheFirstValue) {
  const AsyncResult<int> result;
  const auto task = result.Task();
  std::vector<int> once, always;
  result.OnComplete([&](int value) {
    // The one-shot callbacks run inside Complete(), before the result counts as completed.
    EXPECT_FALSE(result.IsCompleted());
    once.push_back(value);
  });
  result.Completed().Subscribe([&](int value) { always.push_back(value); });
  result.Complete(1);
  // The second value reaches the subscribers of Completed(), but neither the used-up one-shot
  // callback nor the task, which keeps 1.
  result.Complete(2);
  // On a completed result the callback runs at once with the latest value: 2 * 10 = 20, where the
  // first value would have given 10.
  result.OnComplete([&](int value) { once.push_back(value * 10); });
  EXPECT_THAT(once, ElementsAre(1, 20));
  EXPECT_THAT(always, ElementsAre(1, 2));
  EXPECT_EQ(task.Result(), 1);
}

TEST_F(AsyncTest, CancelDropsCallbacksButOnlyAnOutcomeReleasesAWaiter) {
  const auto result = std::make_shared<AsyncResult<int>>();
  result->OnComplete([&](int) { notes += "called "; }).OnError([&](auto) { notes += "error "; });
  // A null entry in the list does not hold up the waiter.
  Routines::WaitAll(host, Note("released"), {nullptr, result});
  result->Cancel();
  RunFrames(3);
  EXPECT_EQ(notes, "");
  // The error callback survives Cancel() and the value callback does not, so the Complete() that
  // follows adds no "called".
  result->Error(std::make_exception_ptr(std::runtime_error("no")));
  result->Complete(1);
  RunFrames();
  EXPECT_EQ(notes, "error released ");
}

TEST_F(AsyncTest, AQueueRunsProducersAFrameApartAndFoldsTheirValues) {
  AsyncCallbackQueue<int> queue;
  const AsyncResult<int> slow;
  // This returns a copy of `slow`, so copies must share their state for Complete(2) on the
  // original to reach the queue.
  queue.Enqueue([&] { return slow; });
  queue.Enqueue([&] { return notes += "second ", AsyncResult<int>::AlreadyCompleted(3); });
  const auto combined = queue.OnComplete([](int sum, int next) { return sum * 10 + next; });
  RunFrames(2);
  slow.Complete(2);
  // The second producer is not started from within Complete(); it waits for a later frame.
  EXPECT_EQ(notes, "");
  RunFrames(2);
  // The values are folded in the order in which they were queued: 2 * 10 + 3 = 23.
  EXPECT_EQ(combined.Result(), 23);
}

TEST_F(AsyncTest, ATransitionEndsOnExactlyOneAndAnInstantLoopDoesNotHang) {
  std::vector<float> progress;
  Routines::TransitionCallback(
      host, 0.1f, [&](float t) { progress.push_back(t); }, Note("done"));
  int cycles = 0;
  Routines::TransitionLoopCallback(host, 0, [&](float) { ++cycles; });
  RunFrames(20);
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  // The comparison is exact, so the last step must be brought to 1 and not overshoot, and must not
  // be reported twice.
  EXPECT_EQ(std::ranges::count(progress, 1.f), 1);
  EXPECT_EQ(notes, "done ");
  // One cycle runs at the call and one in each of the 20 frames. A loop of no length that did not
  // yield between cycles would never return.
  EXPECT_EQ(cycles, 21);
}

TEST_F(AsyncTest, AConditionIsAskedAtOnceAndThenOnceAFrame) {
  bool holds = true;
  int asked = 0;
  const Routines::Condition condition = [&] { return ++asked, holds; };
  Routines::ConditionCallback(host, condition, Note("at-once"));
  EXPECT_EQ(notes, "at-once ");
  holds = false;
  Routines::ConditionCallback(host, condition, Note("later"));
  RunFrames(2);
  holds = true;
  RunFrames(2);
  EXPECT_EQ(notes, "at-once later ");
  // The first routine asks once. The second asks at the call, in two frames while the answer is
  // no, and in the frame that brings the yes: 1 + 1 + 2 + 1 = 5. The last frame asks no more.
  EXPECT_EQ(asked, 5);
  EXPECT_THROW(Routines::ConditionCallback(host, {}, {}), std::invalid_argument);
}

TEST_F(AsyncTest, GlobalRoutinesOutliveTheScene) {
  world.RegisterScene("Next", [] {});
  Routines::DelayedCallback(host, 1, Note("local"));
  Routines::StartGlobalCoroutine(Routines::DelayedCallbackRoutine(1, Note("global")));
  // The scene changes before either delay of 1 is over, so what is noted afterwards comes from a
  // routine that did not depend on the old scene.
  world.LoadScene(0);
  RunSeconds(2);
  EXPECT_EQ(notes, "global ");
}

TEST_F(AsyncTest, AGroupRaisesItsOutcomeOnceTriggeredAndComplete) {
  // A group without reports raises both success and fail, whereas one with both kinds raises only
  // mixed.
  const std::pair<std::vector<bool>, const char*> cases[]{{{}, "finished success fail "},
                                                          {{true, true}, "finished success "},
                                                          {{true, false}, "finished mixed "},
                                                          {{false}, "finished fail "}};
  for (const auto& [reports, expected] : cases) {
    notes.clear();
    CallbackGroupHandler group(Note("finished"), Note("success"), Note("mixed"), Note("fail"));
    for (const bool success : reports) {
      // Both callbacks are taken out but only one is called, and the group still completes, so the
      // pair stands for a single pending call.
      const Action succeed = group.OnSuccessCallback(), fail = group.OnFailCallback(true);
      success ? succeed() : fail();
    }
    // After each report nothing is outstanding, so a group free to trigger from the start would
    // finish before the next report was added.
    group.EnableTriggering();
    EXPECT_EQ(notes, expected);
  }
}

TEST_F(AsyncTest, CallsOfOneNameTakeTurns) {
  FunctionExecutionScheduler scheduler;
  Action finishFirst;
  // Keeping `done` instead of calling it holds the name "save" busy until the test lets go.
  scheduler.QueueForFunction("save", [&](Action done) { finishFirst = std::move(done); });
  scheduler.QueueForFunction("save", [&](const Action& done) { notes += "second ", done(); });
  // A member function is a key of its own and does not wait for "save". Its `done` is never
  // called, so it still counts as executing at the end.
  scheduler.QueueForFunction(&Component::Start, [&](const Action&) { notes += "other "; });
  // Finishing the first call starts the second before this line returns.
  finishFirst();
  EXPECT_EQ(notes, "other second ");
  EXPECT_FALSE(scheduler.IsExecuting("save"));
  EXPECT_TRUE(scheduler.IsExecuting(&Component::Start));
}

}  // namespace
}  // namespace game
