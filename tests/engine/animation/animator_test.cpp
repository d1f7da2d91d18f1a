// Clip events, triggers and state exits.
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/base/data.h"
#include "engine/base/strings.h"
#include "engine/scene/frame_time.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kController = R"({"layers": [{
  "states": {
    "Idle": {"length": 1, "loop": true},
    "Swing": {"length": 0.05, "next": "Idle", "events": [{"at": 0, "name": "start"}, {"at": 1, "name": "hit"}]},
    "Spin": {"length": 0.04, "loop": true, "events": [{"at": 0.25, "name": "tick"}]}},
  "transitions": [{"from": "Idle", "to": "Swing", "trigger": "Attack"}]}]})";

struct Animators : test::WorldTest {
  Animator& animator = CreateObject("toy").Add<Animator>(Data::Parse(kController, "test").As<AnimatorController>());
  std::vector<std::string> events, exits;

  Animators() {
    animator.onClipEvent.Subscribe([this](const ClipEvent& event) { events.push_back(event.name); });
    animator.onStateExit.Subscribe([this](const std::string& state, int) { exits.push_back(state); });
  }
};

TEST(AnimatorControllers, ANameThatNoStateOrChannelHasIsRefusedWhereItStandsWithTheNearest) {
  const struct {
    const char* from;
    const char* to;
    const char* failure;
  } cases[] = {
      {R"("next": "Idle")", R"("next": "Idel")",
       R"(test: /layers/0/states/Swing/next: there is no state "Idel"; the nearest known: "Idle", "Spin", "Swing")"},
      {R"("from": "Idle")", R"("from": "idle")",
       R"(test: /layers/0/transitions/0/from: there is no state "idle"; the nearest known: "Idle", "Spin", "Swing")"},
      {R"("to": "Swing")", R"("to": "Swnig")",
       R"(test: /layers/0/transitions/0/to: there is no state "Swnig"; the nearest known: "Swing", "Spin", "Idle")"},
      {R"("loop": true},)", R"("loop": true, "tracks": {"head.pich": [[0, 0]]}},)",
       R"(test: /layers/0/states/Idle/tracks/head.pich: no such channel of a bone; the nearest known: "pitch", )"
       R"("x", "y")"},
  };
  // The raw strings are swapped into the controller's text, so every case breaks one name in an
  // otherwise valid file. The list of known names runs from the nearest: "Swnig" gets "Swing"
  // first, "Idel" gets "Idle".
  for (const auto& [from, to, failure] : cases) {
    SCOPED_TRACE(to);
    const std::string text = ReplaceAll(std::string(kController), from, to);
    // Fails if the controller no longer holds the text to be replaced; without this the intact
    // controller would be parsed and the case would test nothing.
    ASSERT_NE(text, kController);
    EXPECT_THAT([&] { Data::Parse(text, "test").As<AnimatorController>(); },
                testing::ThrowsMessage<AssetError>(failure));
  }
}

TEST_F(Animators, EventsFireExactlyOnceHoweverLongTheFrame) {
  // A hundred of the shortest frames make 0.1 seconds, twice the length of Swing, while one of the
  // longest passes the whole clip at once. Either way the layer is back in Idle for the next
  // round's trigger.
  for (const double frame : {0.001, 0.025, 0.1}) {
    events.clear();
    animator.SetTrigger("Attack");
    for (int i = 0; i < 100; ++i) world.RunFrame(frame);
    EXPECT_THAT(events, ElementsAre("start", "hit")) << frame;
  }
  events.clear();
  animator.Play("Spin");
  world.RunFrame(0.1);
  // Spin ticks a quarter into its 0.04 seconds, so a single frame of 0.1 crosses 0.01, 0.05 and
  // 0.09.
  EXPECT_THAT(events, ElementsAre("tick", "tick", "tick"));
}

TEST_F(Animators, ATriggerLatchesUntilATransitionCanUseIt) {
  animator.Play("Swing");
  // Swing has no transition on Attack, so the trigger waits until Idle and then starts a second
  // Swing. It is used up there, or the remaining second would hold many more.
  animator.SetTrigger("Attack");
  animator.SetTrigger("NoSuchParameter");
  RunSeconds(1);
  EXPECT_THAT(events, ElementsAre("start", "hit", "start", "hit"));
}

TEST_F(Animators, ExitsFireInThePassAndOnInterruption) {
  animator.Play("Swing");
  animator.Play("Spin");
  // Play only queues the exits. Both come with the next frame, in order, even that of Swing, which
  // was replaced before a frame had run.
  EXPECT_THAT(exits, IsEmpty());
  RunFrames();
  EXPECT_THAT(exits, ElementsAre("Idle", "Swing"));
}

TEST_F(Animators, OnlyUnscaledOnesRunWhilePaused) {
  Time::SetScale(0);
  animator.Play("Swing");
  RunSeconds(1);
  EXPECT_EQ(animator.CurrentState(), "Swing");
  animator.unscaledTime = true;
  RunSeconds(1);
  EXPECT_THAT(events, ElementsAre("start", "hit"));
}

TEST_F(Animators, AListenerCutsShortOnlyTheLayerThatItRestarts) {
  AnimatorController twoLayers = *animator.Controller();
  twoLayers.layers.push_back(twoLayers.layers.front());
  animator.SetController(std::make_shared<const AnimatorController>(twoLayers));
  int restartedLayer = 1;
  // Captures by reference, so changing restartedLayer below redirects the same listener.
  animator.On("start", [&] { animator.Play("Idle", restartedLayer); });

  animator.Play("Swing");
  world.RunFrame(0.1);
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("start", "hit"));
  EXPECT_EQ(animator.CurrentState(), "Idle");

  restartedLayer = 0;
  animator.Play("Swing");
  world.RunFrame(0.1);
  // The listener has now restarted the layer whose events are being fired, so the hit due later in
  // that same frame is dropped.
  EXPECT_THAT(events, ElementsAre("start"));
}

}  // namespace
}  // namespace engine
