// The order in which components hear of their life, and what handles and events do when they die.
#include <gmock/gmock.h>

#include "engine/scene/frame_time.h"
#include "engine/scene/input.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

// Life cycle calls go as "name.call" into a list that several probes share, so the order between
// objects can be checked. The passes that repeat each frame are only counted, as they would swamp
// the list.
struct Probe : Component {
  // The list is held by reference and must outlive the probe, which still writes to it when it is
  // destroyed.
  Calls& calls;
  int order;
  Action onUpdate;
  int fixedSteps = 0, updates = 0;

  explicit Probe(Calls& shared, int executionOrder = 0) : calls(shared), order(executionOrder) {}
  void Note(const char* what) { calls.push_back(Owner().name + '.' + what); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationFocus(bool) override { Note("focus"); }
  void FixedUpdate() override { ++fixedSteps; }
  void Update() override {
    ++updates;
    // The hook runs after the count, so an update that throws or changes the scene is still
    // counted.
    if (onUpdate) onUpdate();
  }
  int ExecutionOrder() const override { return order; }
  // A member for events to call. It shares its counter with Update, so a test that counts events
  // must not run frames in between.
  void Count() { ++updates; }
};

struct LifeCycle : test::WorldTest {
  Calls calls;
  // Returns the calls so far and leaves the list empty, so that each check sees only what happened
  // since the one before.
  Calls Take() { return std::exchange(calls, {}); }
};

// Notes each pass of a frame, once asked to.
struct Stages : Component {
  Calls& calls;
  bool noting = false;

  explicit Stages(Calls& shared) : calls(shared) {}
  void Note(const char* stage) {
    if (noting) calls.emplace_back(stage);
  }
  // The routine begins with the component, so that it is already waiting for its next frame when
  // noting is turned on.
  void Start() override { StartRoutine(NoteRoutines()); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override {
    Note("update");
    // Destroying the owner this early shows that the remaining passes of the frame still reach it
    // and that its destruction comes after them all.
    if (noting) Owner().Destroy();
  }
  void Animate() override { Note("animate"); }
  void LateUpdate() override { Note("late"); }
  void OnDestroy() override { Note("destroy"); }

  // One turn of the loop spans a frame: it resumes after the updates, then waits for the end of
  // the same frame, after drawing, before it goes round again.
  Routine NoteRoutines() {
    for (;;) {
      co_await WaitOneFrame();
      Note("routine");
      co_await WaitEndOfFrame();
      Note("end of frame");
    }
  }
};

TEST_F(LifeCycle, CreationWaitsForTheWholeTreeAndForAnActiveObject) {
  SceneObject& root = Instantiate({"a", [&](SceneObject& object) {
                                     object.Add<Probe>(calls);
                                     // The order of -1 brings b's start before a's. Creation and
                                     // enabling still follow the tree, with a first.
                                     object.AddChild("b").Add<Probe>(calls, -1);
                                     object.AddChild("hidden").Add<Probe>(calls).Owner().SetActive(false);
                                     // Nothing may be called while the tree is still being built,
                                     // or a component could look for a child that has not been
                                     // added yet.
                                     EXPECT_THAT(calls, IsEmpty());
                                   }});
  EXPECT_THAT(Take(), ElementsAre("a.create", "b.create", "a.enable", "b.enable"));
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("b.start", "a.start"));
  // An object built inactive hears nothing until it is first switched on, and then gets both calls
  // at once, without waiting for a frame.
  root.Find("hidden")->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("hidden.create", "hidden.enable"));
}

TEST_F(LifeCycle, ADisabledComponentStartsWhenFirstEnabledAndOnlyOnce) {
  Probe& probe = CreateObject("a").Add<Probe>(calls);
  probe.SetEnabled(false);
  RunFrames(3);
  EXPECT_THAT(Take(), ElementsAre("a.create", "a.enable", "a.disable"));
  // Each turn enables the probe for one frame. Start comes in the first turn only, while both
  // turns give an update, hence the count of two after three idle frames.
  for (int i = 0; i < 2; ++i) {
    probe.SetEnabled(true);
    RunFrames();
    probe.SetEnabled(false);
  }
  EXPECT_THAT(Take(), ElementsAre("a.enable", "a.start", "a.disable", "a.enable", "a.disable"));
  EXPECT_EQ(probe.updates, 2);
}

TEST_F(LifeCycle, TheSwitchesCallAtOnceAndAComponentKeepsItsOwnApartFromItsObjects) {
  SceneObject& object = CreateObject("a");
  Probe& probe = object.Add<Probe>(calls);
  probe.SetEnabled(false);
  // The component was switched off by itself, so turning its object off and on adds no calls: the
  // list still ends with the first disable.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("a.create", "a.enable", "a.disable"));
  probe.SetEnabled(true);
  EXPECT_THAT(Take(), ElementsAre("a.enable"));
  object.SetActive(false);
  EXPECT_THAT(Take(), ElementsAre("a.disable"));
  // While the object is inactive the component's own switch can change without any call. It then
  // counts as enabled but not running, and hears of it when the object comes back.
  probe.SetEnabled(false);
  probe.SetEnabled(true);
  EXPECT_TRUE(Take().empty() && probe.IsEnabled() && !probe.IsRunning());
  object.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("a.enable"));
}

TEST_F(LifeCycle, AFrameRunsItsPassesInOrderAndDestroysLast) {
  Stages& stages = CreateObject("a").Add<Stages>(calls);
  // This frame lets the component and its routine start before noting begins, so their first steps
  // do not mix with the frame under test.
  RunFrames();
  stages.noting = true;
  // A frame of 0.02 seconds completes exactly one fixed step, even with what the frame before left
  // over.
  world.RunFrame(0.02, [&] { calls.emplace_back("draw"); });
  EXPECT_THAT(calls, ElementsAre("fixed", "update", "routine", "animate", "late", "draw", "end of frame", "destroy"));
}

TEST_F(LifeCycle, DestructionWaitsForTheFramesEndThenHandlesReadAsNoneAndThrow) {
  const Ref probe = CreateObject("a").Add<Probe>(calls);
  Event<> event;
  // The handler is tied to the probe. Raising the event after the probe's death must skip it, or
  // FAIL would run.
  event.Subscribe(probe.Get(), [] { FAIL(); });
  probe->Owner().Destroy();
  // The handle still holds here, since Destroy only asks for the end and the frame has not run
  // yet.
  EXPECT_TRUE(probe);
  RunFrames();
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Count(), std::logic_error);
  event.Raise();
}

TEST_F(LifeCycle, UnloadingDisablesEverythingFirstAndSparesWhatIsKept) {
  world.RegisterScene("first", [&] {
    for (const char* name : {"a", "b"}) CreateObject(name).Add<Probe>(calls);
    CreateObject("kept").Add<Probe>(calls).Owner().KeepAcrossLoads();
  });
  world.RegisterScene("second", [] {});
  world.LoadScene("first");
  RunFrames(2);
  // Scenes may also be loaded by the order in which they were registered, so 1 is "second".
  const auto load = world.LoadScene(1);
  // With activation held back the old scene lives on and the load does not finish, however many
  // frames pass. Taking the calls here drops those of the first scene's creation.
  load->allowActivation = false;
  Take();
  RunFrames(2);
  EXPECT_FALSE(load->isDone);
  load->allowActivation = true;
  RunFrames();
  // Both objects are disabled before either is destroyed, so a component may still reach the
  // others in its OnDisable. The kept object hears nothing.
  EXPECT_THAT(Take(), ElementsAre("a.disable", "b.disable", "a.destroy", "b.destroy"));
  EXPECT_EQ(world.SceneName(), "second");
}

TEST_F(LifeCycle, ASceneThatFailsToBuildStopsTheGameSayingWhy) {
  world.RegisterScene("broken", [] {
    CreateObject("a");
    (void)std::vector<int>{}.at(3);
  });
  world.LoadScene("broken");
  EXPECT_THAT([&] { RunFrames(); },
              testing::ThrowsMessage<FatalError>(testing::StartsWith("the scene \"broken\" could not be built: ")));
}

TEST_F(LifeCycle, ANoticeRightAfterALoadFindsTheSceneStarted) {
  world.RegisterScene("scene", [&] { CreateObject("a").Add<Probe>(calls); });
  world.LoadScene(0);
  RunFrames();
  // The focus notice comes straight after the one frame that loads the scene, and the start must
  // already be behind it in the list.
  world.SetFocused(false);
  EXPECT_THAT(Take(), ElementsAre("a.create", "a.enable", "a.start", "a.focus"));
}

TEST_F(LifeCycle, APassSurvivesFaultsAndChangesMadeWithinIt) {
  Probe& first = CreateObject("a").Add<Probe>(calls);
  Probe& switchedOff = CreateObject("b").Add<Probe>(calls);
  Probe& last = CreateObject("c").Add<Probe>(calls);
  // The first update of the pass does three harmful things: it switches off a component that is
  // still to be called, adds a hundred more while the pass is under way, and throws. The second
  // must then get no update, and the last must still get its own.
  first.onUpdate = [&] {
    switchedOff.Owner().SetActive(false);
    for (int i = 0; i < 100; ++i) CreateObject("new").Add<Probe>(calls);
    throw std::runtime_error("boom");
  };
  RunFrames();
  expectedFaults = 1;
  EXPECT_EQ(switchedOff.updates, 0);
  EXPECT_EQ(last.updates, 1);
  EXPECT_TRUE(Logged("boom (in Probe on a)"));
}

TEST_F(LifeCycle, FixedStepsFollowScaledTimeAndCatchUpOnlySoFar) {
  Probe& probe = CreateObject("a").Add<Probe>(calls);
  // A fixed step is 0.02 seconds, so 1.01 seconds hold 50 steps, with half a step to spare against
  // rounding.
  RunSeconds(1.01);
  EXPECT_EQ(std::exchange(probe.fixedSteps, 0), 50);
  // Thirty seconds would be 1500 steps; the frame runs five and drops the rest, or one long halt
  // would make the next frames slower still.
  world.RunFrame(30);
  EXPECT_EQ(std::exchange(probe.fixedSteps, 0), 5);
  world.Post([] { Time::SetScale(0); });
  world.RunFrame(0.1);
  EXPECT_EQ(probe.fixedSteps, 0);
}

TEST_F(LifeCycle, EventsRaiseOnASnapshotAndUnsubscribeOneAtATime) {
  Probe& probe = CreateObject("a").Add<Probe>(calls);
  Event<> event;
  // Each raise removes one subscription before the probe's turn, but the raise goes on with the
  // list it began with. The first raise counts twice, the second once and the third not at all: 2,
  // 3, 3.
  event.Subscribe([&] { event.Unsubscribe(&probe, &Probe::Count); });
  event.Subscribe(&probe, &Probe::Count);
  event.Subscribe(&probe, &Probe::Count);
  for (const int expected : {2, 3, 3}) {
    event.Raise();
    EXPECT_EQ(probe.updates, expected);
  }
}

TEST_F(LifeCycle, AClickWithinOneFrameStillBeginsAndEndsAndLosingFocusEndsATouch) {
  Input::PressPointer();
  Input::ReleasePointer();
  Input::PressPointer();
  // Three changes arrive before any frame has run and are handed out one a frame, so a quick tap
  // is not lost. The fourth frame has nothing new and finds the pointer resting.
  for (const auto phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Stationary}) {
    RunFrames();
    EXPECT_EQ(Input::CurrentTouch().value().phase, phase);
  }
  // The pointer is still held down here, so the touch must be ended without a release.
  world.SetPaused(true);
  RunFrames();
  EXPECT_EQ(Input::CurrentTouch().value().phase, TouchPhase::Ended);
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPose) {
  SceneObject& parent = CreateObject("parent");
  parent.SetPosition({1, 0, 0});
  parent.SetRotation(FromEuler({0, 90, 0}));
  parent.SetLocalScale(2);
  // The child's offset of 1 forward is doubled by the scale and turned to the right by the quarter
  // turn, giving 2 along x. With the parent at 1 that makes 3.
  SceneObject& child = parent.AddChild("child", {0, 0, 1});
  EXPECT_LT(glm::distance(child.Position(), {3, 0, 0}), 1e-5f);
  child.SetParent(nullptr);
  // Moving the old parent after the split shows that the child no longer follows it. Its own scale
  // has become 2 to keep the size it had.
  parent.SetPosition({});
  EXPECT_LT(glm::distance(child.Position(), {3, 0, 0}), 1e-5f);
  EXPECT_NEAR(ToEuler(child.Rotation()).y, 90, 1e-3f);
  EXPECT_EQ(child.LocalScale(), Vec3(2));
}

TEST_F(LifeCycle, GameTimeStandsStillWhileTheApplicationIsPaused) {
  const Probe& probe = CreateObject("toy").Add<Probe>(calls);
  world.SetPaused(true);
  RunSeconds(1);
  EXPECT_EQ(Time::Now(), 0);
  EXPECT_EQ(probe.fixedSteps, 0);
  world.SetPaused(false);
  // Two frames of a sixtieth hold one step of 0.02 seconds. More would mean that the paused second
  // was being caught up.
  RunFrames(2);
  EXPECT_EQ(probe.fixedSteps, 1);
}

TEST_F(LifeCycle, ChildrenFollowTheirParentAfterSiblingsLeaveOrMove) {
  SceneObject& parent = CreateObject("Parent");
  std::vector<Ref<SceneObject>> leaves;
  for (int i = 0; i < 5; ++i) leaves.emplace_back(parent.AddChild("Child").AddChild("Leaf"));
  // Each call moves the parent to a new place, so a leaf that kept a stale position would show.
  // Leaves that have been destroyed are passed over.
  const auto expectAllAt = [&](float x) {
    parent.SetPosition({x, 0, 0});
    for (const auto& leaf : leaves) EXPECT_TRUE(!leaf || leaf->Position().x == x) << x;
  };
  expectAllAt(1);
  leaves[1]->Parent()->Destroy();
  RunFrames();
  expectAllAt(2);
  leaves[2]->Parent()->SetSiblingIndex(0);
  // One leaf is moved below another, which puts it a level deeper and in another branch, yet it
  // must still follow the parent.
  leaves[3]->SetParent(leaves[4]);
  expectAllAt(3);
  leaves[0]->Parent()->SetLocalScale(2);
  expectAllAt(4);
}

}  // namespace
}  // namespace engine
