// The components that scroll, move and attach things, and play animations and sounds.
#include "engine/animation/animator.h"
#include "engine/base/assets.h"
#include "engine/canvas/image.h"
#include "engine/render/decal.h"
#include "engine/render/line_renderer.h"
#include "game/art/attachments.h"
#include "game/art/audio_triggers.h"
#include "game/art/camera_depth_texture_control.h"
#include "game/art/play_animation.h"
#include "game/art/texture_scrollers.h"
#include "game/art/transform_motion.h"
#include "support/game_test.h"
#include "support/world_test.h"

namespace game {
namespace {

class ArtTest : public test::WorldTest {
 protected:
  // An object with a renderer and a T, which is set up before its creation.
  template <class T>
  SceneObject& Make(std::function<void(T&)> setUp = [](T&) {}) {
    // The renderer is added first, so that setUp can find it through the component's owner.
    // Everything happens inside the template, so the component is created with its values already
    // set.
    return Instantiate({"Thing", [&](SceneObject& object) {
                          // The 2.25 lies beyond one turn of the texture, which tells a scroller
                          // that wraps an axis from one that leaves it alone.
                          object.Add<Decal>().material.textureOffset = {0, 2.25f};
                          setUp(object.Add<T>());
                        }});
  }

  static Vec2 OffsetOf(const SceneObject& object) { return object.Get<Decal>()->material.textureOffset; }
  // Angles may come back as 350 instead of -10; the remainder brings them into the range from -180
  // to 180.
  static float YawOf(const SceneObject& object) { return std::remainder(ToEuler(object.Rotation()).y, 360.f); }
};

// The tolerance covers about one frame of movement: the fastest scroller here goes 1.5 a second,
// or 0.025 in a sixtieth.
#define EXPECT_CLOSE(actual, expected) EXPECT_LT(glm::distance(actual, expected), 0.03f)

TEST_F(ArtTest, ScrollersWrapOnlyTheirMovingAxesAndShareAMaterial) {
  SceneObject& other = CreateObject("Other");
  auto& follower = other.Add<Decal>();
  Make<ScrollingUVs>([&](auto& uvs) {
    // The empty entry in the middle must be skipped. The follower has no offset of its own, so the
    // 2.25 it ends with shows that it took over the first renderer's material.
    uvs.targetRenderers = {uvs.Owner().template Get<Decal>(), {}, follower};
    uvs.speed = {-0.5f, 0};
  });
  const SceneObject& group = Make<ScrollingUVGroup>([](auto& uvs) {
    uvs.targetRenderers = {uvs.Owner().template Get<Decal>()};
    uvs.speed = {0.5f, 0};
  });
  const SceneObject& external = Make<ScrollingUVsExternal>([](auto& uvs) { uvs.speed = {0, 0.1f}; });
  const SceneObject& water = Make<ScrollingUVsWater>([](auto& uvs) {
    uvs.speed = {1.5f, 1};
    uvs.sinX = true;
    uvs.sinClampPercentage = 0.2f;
  });
  const SceneObject& sprite = Make<SpriteScrollingUV>([](auto& uv) {
    uv.target = uv.Owner().template Get<Decal>();
    uv.autoScroll = true;
    uv.scrollRate = {0.5f, 0};
  });
  auto& image = CreateObject("Image").Add<Image>();
  Make<UIScrollingUV>([&](auto& uv) {
    uv.targetImage = image;
    uv.scrollValue = {0.01f, 0};
  });
  RunSeconds(3);
  // At -0.5 a second the offset reaches -1.5 and wraps to -0.5, while the axis that stands still
  // keeps its 2.25.
  EXPECT_CLOSE(OffsetOf(other), Vec2(-0.5f, 2.25f));
  // The group and the sprite scroller start from zero and not from the material's 2.25. Of the two
  // only the group wraps, so 1.5 becomes 0.5.
  EXPECT_CLOSE(OffsetOf(group), Vec2(0.5f, 0));
  // Starting from the material, 2.25 and 0.3 make 2.55, which wraps to 0.55.
  EXPECT_CLOSE(OffsetOf(external), Vec2(0, 0.55f));
  // The sine axis swings with the scrolled distance of 4.5, scaled by the clamp, while the other
  // axis goes on from 2.25 to 5.25 without wrapping.
  EXPECT_CLOSE(OffsetOf(water), Vec2(std::sin(4.5f) * 0.2f, 5.25f));
  EXPECT_CLOSE(OffsetOf(sprite), Vec2(1.5f, 0));
  // The scroll value is added once per fixed step: 150 steps in three seconds make 1.5, which
  // wraps to 0.5. Once per frame would give 1.8 and so 0.8.
  EXPECT_CLOSE(image.tileOffset, Vec2(0.5f, 0));
}

TEST_F(ArtTest, AScrollerWithNothingToScrollDisablesItself) {
  SceneObject& bare = CreateObject("Bare");
  // The check follows the Add directly, so each component must look for its target and give up
  // while it is being created, before any frame runs.
  EXPECT_FALSE(bare.Add<ScrollingUVAnimated>().IsEnabled());
  EXPECT_FALSE(bare.Add<ScrollingUVsWater>().IsEnabled());
  EXPECT_FALSE(bare.Add<UIScrollingUV>().IsEnabled());
  EXPECT_TRUE(Logged("Could not find renderer for Bare"));
  EXPECT_TRUE(Logged("Could not find renderer for 'Bare', disabling ScrollingUVs"));
  EXPECT_TRUE(Logged("UIScrollingUV on 'Bare' has no Target Image set!"));
}

// Designers may leave out what a component works on; the scene must go on without it.
TEST_F(ArtTest, ComponentsWithoutTheirTargetDoNothing) {
  SceneObject& bare = CreateObject("Bare");
  bare.Add<SpriteScrollingUV>().autoScroll = true;
  bare.Add<StraightLine>().autoUpdate = true;
  bare.Add<CameraDepthTextureControl>();
  RunFrames(3);

  SceneObject& eye = CreateObject("Eye");
  const auto& camera = eye.Add<Camera>();
  eye.Add<CameraDepthTextureControl>().depthTextureMode = Camera::kDepth | Camera::kMotionVectors;
  // The mode was set after the component had been created, so the object is switched off and on to
  // have it applied to the camera.
  eye.SetActive(false);
  eye.SetActive(true);
  EXPECT_EQ(camera.depthTextureMode, Camera::kDepth | Camera::kMotionVectors);
}

TEST_F(ArtTest, PulsesAndSwivelsStayInTheirRangesHoweverOftenTheyAreHidden) {
  const SceneObject& pulse = Make<PulseScaler>([](auto& scaler) { scaler.Owner().SetLocalScale(2); });
  SceneObject& swivel = Make<RotateBackAndForth>();
  // The first number tracks the pulse's scale and the second the swivel's yaw. Both bounds start
  // outside any expected value, so that the first frame replaces them.
  Vec2 low(99), high(-99);
  for (int frame = 1; frame < 3000; ++frame) {
    // The swivel is hidden for one frame in every hundred. If it took its current angle as a new
    // middle each time it came back, it would drift out of its 10 degrees over these 50 seconds.
    swivel.SetActive(frame % 100 != 0);
    RunFrames();
    low = glm::min(low, {pulse.Scale().x, YawOf(swivel)});
    high = glm::max(high, {pulse.Scale().x, YawOf(swivel)});
  }
  EXPECT_CLOSE(low, Vec2(1.1f, -10));
  EXPECT_CLOSE(high, Vec2(2.9f, 10));
}

TEST_F(ArtTest, RotatorsTurnInTheirSpace) {
  for (const auto& [space, forward] : {std::pair{Space::World, kRight}, {Space::Self, kUp}}) {
    const SceneObject& object = Make<Rotator>([space = space](auto& rotator) {
      // The object is first tipped over by 90 degrees so that its own up axis differs from the
      // world's; otherwise both spaces would give the same result.
      rotator.Owner().SetRotation(FromEuler({0, 0, 90}));
      rotator.speed = 45;
      // The vector's length counts: 45 degrees a second times 2 makes a quarter turn in the
      // second. About the world's up axis that takes forward to the right, and about the object's
      // own axis it takes forward to up.
      rotator.vector = {0, 2, 0};
      rotator.space = space;
    });
    RunSeconds(1);
    EXPECT_CLOSE(object.Forward(), forward);
  }
}

TEST_F(ArtTest, ARandomRotatorTurnsOnlyWithADelay) {
  for (const float delay : {0.f, 5.f}) {
    const SceneObject& object = Make<RotatorRandom>([&](auto& rotator) {
      // Equal lower and upper bounds leave nothing to chance, so the turn of 90 degrees can be
      // checked exactly.
      rotator.minSpeed = rotator.maxSpeed = 90;
      rotator.minVector = rotator.maxVector = kUp;
      // A delay of zero means no turning at all, not a new direction in each frame.
      rotator.randomRotationDelay = delay;
    });
    const Vec3 before = object.Forward();
    RunSeconds(1);
    EXPECT_CLOSE(object.Forward(), AngleAxis(delay > 0 ? 90 : 0, kUp) * before);
  }
}

TEST_F(ArtTest, AttachmentsFollowTheirTarget) {
  SceneObject& target = CreateObject("Target");
  target.SetPosition({8, 0, 0});
  target.SetRotation(AngleAxis(320, kUp));
  auto& constraint = CreateObject("Parent").AddChild("Held").Add<VT_ParentConstraint>();
  constraint.targetParent = target;
  constraint.weight = 0.25f;
  RunFrames();
  EXPECT_CLOSE(constraint.Owner().Position(), Vec3(2, 0, 0));
  // The weight is applied to the plain angle: a quarter of 320 is 80. Blending along the shorter
  // way round would give -10 instead.
  EXPECT_NEAR(YawOf(constraint.Owner()), 80, 0.01f);

  for (const bool keep : {false, true}) {
    const SceneObject& child = Make<ChildToTransform>([&](auto& move) {
      move.Owner().SetPosition(kUp);
      move.targetParent = target;
      move.maintainOffset = keep;
    });
    EXPECT_TRUE(child.IsBelow(target));
    // With the offset kept the object stays where it was in the world; without it, it jumps to its
    // new parent.
    EXPECT_CLOSE(child.Position(), keep ? kUp : target.Position());
  }
}

TEST_F(ArtTest, ALineLoopsThroughTheActivePoints) {
  SceneObject& object = CreateObject("Line");
  const auto& line = object.Add<LineRenderer>();
  auto& straight = object.Add<StraightLine>();
  straight.loop = straight.autoUpdate = true;
  straight.offset = kUp;
  RunFrames();
  // With no points below it the line stays empty, even though looping would otherwise add the
  // first point again.
  EXPECT_TRUE(line.points.empty());
  // B hangs below A, so points are gathered at every depth, at x of 1 and 2. The offset lifts them
  // by one, and the loop closes the line by repeating the first.
  object.AddChild("A", kRight).AddChild("B", kRight);
  object.AddChild("Off").SetActive(false);
  RunFrames();
  EXPECT_EQ(line.points, (std::vector<Vec3>{{1, 1, 0}, {2, 1, 0}, {1, 1, 0}}));
}

TEST_F(ArtTest, PlayAnimationSkipsMissingAndHiddenAnimators) {
  const auto chest = Assets::Load<AnimatorController>("environments/idle_chest.json");
  auto &shown = CreateObject("Shown").Add<Animator>(chest), &hidden = CreateObject("Hidden").Add<Animator>(chest);
  SceneObject& hiddenParent = CreateObject("HiddenParent");
  auto& underHidden = hiddenParent.AddChild("Child").Add<Animator>(chest);
  // One animator is hidden by its own switch and the other only by its parent's, as the two ways
  // of playing treat them differently.
  hidden.Owner().SetActive(false);
  hiddenParent.SetActive(false);
  auto& play = CreateObject("Play").Add<PlayAnimation>();
  play.inString = "Idle Full";
  play.animators = {{}, hidden, shown, underHidden};
  // In turn these are an index below the list, an empty entry, a hidden animator and an index past
  // the end. None may throw or start the shown one.
  for (const int id : {-1, 0, 1, 4}) play.PlayAnimIn(id);
  EXPECT_NE(shown.CurrentState(), "Idle Full");
  play.PlayAllAnimIn();
  EXPECT_EQ(shown.CurrentState(), "Idle Full");
  EXPECT_NE(hidden.CurrentState(), "Idle Full");
  EXPECT_NE(underHidden.CurrentState(), "Idle Full");
  // Alone, it is played when its own object is switched on, whatever its parent.
  play.PlayAnimIn(3);
  EXPECT_EQ(underHidden.CurrentState(), "Idle Full");
}

using AudioTriggersTest = test::GameTest;

TEST_F(AudioTriggersTest, TheTitleTunePlaysUntilTheGameStarts) {
  Boot(test::Undisturbed(4));
  EXPECT_TRUE(Audio::IsPlaying("MUSIC_Splash2"));
  Play("tap Splash/Start\nwait 1");
  EXPECT_FALSE(Audio::IsPlaying("MUSIC_Splash2"));
}

TEST_F(AudioTriggersTest, TheTuneCanBePausedTurnedDownAndStopped) {
  Boot(test::Undisturbed(4));
  SceneObject& button = CreateObject("Button");
  const float gain = Audio::EffectiveGain("MUSIC");
  const auto halted = [&] {
    // The half second comes before the count, so that a pause, or the snapshot's change over 0.2
    // seconds, has taken effect.
    Play("wait 0.5");
    return std::ranges::count(Audio::Voices(), true, &AudibleVoice::halted);
  };
  button.Add<AudioPause>().PauseCategory("MUSIC");
  EXPECT_EQ(halted(), 1);

  auto& trigger = button.Add<AudioSnapshotTrigger>();
  trigger.audioSnapshot.gains["MUSIC"] = 0.5f;
  trigger.transitionTime = 0.2f;
  trigger.TriggerAudioSnapShot();
  button.Add<AudioUnpause>().UnpauseCategory("MUSIC");
  // This call also lets the time pass that the snapshot needs, so it must stay ahead of the check
  // on the gain.
  EXPECT_EQ(halted(), 0);
  EXPECT_FLOAT_EQ(Audio::EffectiveGain("MUSIC"), gain / 2);

  button.Add<BasicAudioStop>().StopAudio("MUSIC_Splash2");
  EXPECT_FALSE(Audio::IsPlaying("MUSIC_Splash2"));
}

TEST_F(AudioTriggersTest, TheBossSoundPlaysOnlyBeforeABoss) {
  // Level 9 has a boss and level 8 does not. The ordinary sound is heard in both, so the boss
  // sound comes on top of it.
  for (const int level : {8, 9}) {
    Boot(test::Undisturbed(level));
    CreateObject("Button").Add<AudioBossSwitcher>().PlayAudioMainMenuBattle("UI_ChestShimmer");
    EXPECT_EQ(Audio::IsPlaying("UI_ChestShimmer"), level == 9);
    EXPECT_TRUE(Audio::IsPlaying("UI_In"));
  }
}

}  // namespace
}  // namespace game
