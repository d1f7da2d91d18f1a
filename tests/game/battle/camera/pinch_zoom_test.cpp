// The free camera rig.
#include "game/battle/camera/pinch_zoom.h"

#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "support/world_test.h"

namespace game {
namespace {

// Runs a camera rig in an otherwise bare world and checks how drags, pinches, the wheel, locks and
// snaps move it. Drags and wheel turns go through Input and take effect as frames run, while
// pinches are handed straight to StepTwoFingers. The rig carries the position and its child camera
// the view, so panning is read from rig and zoom from the component or camera.
class PinchZoomTest : public test::WorldTest {
 protected:
  PinchZoomTest() {
    Screen::SetSize({1000, 1000});
    zoom.childCamera = rig.AddChild("Camera", {0, 40, 0}).Add<Camera>();
    zoom.childCamera->Owner().SetLocalRotation(FromEuler({90, 0, 0}));
    zoom.SetCurrentZoom(20);
  }

  // Ten pixels to the left each frame, which is 0.4 units.
  void Drag(int frames) {
    Input::MovePointer({500, 500});
    Input::PressPointer();
    RunFrames(2);
    for (int frame = 1; frame <= frames; ++frame) {
      Input::MovePointer({500 - 10 * frame, 500});
      RunFrames();
    }
    Input::ReleasePointer();
    RunFrames();
  }

  // The order matters: members are initialised as declared, and zoom is added to rig. Both exist
  // before the constructor's body runs.
  SceneObject& rig = CreateObject("Rig");
  PinchZoom& zoom = rig.Add<PinchZoom>();
};

TEST_F(PinchZoomTest, ADragPansThenCoastsToAStopWithinTheLimits) {
  Drag(3);
  EXPECT_NEAR(rig.Position().x, 1.2f, 1e-4f);
  RunFrames();
  // Three steps of 0.4 gave 1.2. The first coasting frame adds 0.3 × 0.85 = 0.255, making 1.455.
  EXPECT_NEAR(rig.Position().x, 1.2f + 0.3f * 0.85f, 1e-4f);
  RunFrames(10);
  const Vec3 rest = rig.Position();
  RunFrames(10);
  EXPECT_EQ(rig.Position(), rest);

  zoom.SetCameraLimits({.right = 3});
  // Five steps add 2.0 to a position already past 1.455, so without the limit the rig would end
  // beyond 3.
  Drag(5);
  RunFrames(10);
  EXPECT_FLOAT_EQ(rig.Position().x, 3);
}

TEST_F(PinchZoomTest, MomentumCountsOnlyTheStepsSinceTheRingWrapped) {
  Drag(9);
  RunFrames(5);
  // Nine steps of 0.4 make exactly 3.6, so this drag leaves no coasting at all.
  EXPECT_NEAR(rig.Position().x, 3.6f, 1e-4f);
}

TEST_F(PinchZoomTest, PinchesZoomWithinTheLimits) {
  // The order counts, as each pinch is measured against the one before: 20 × 100 / 125 = 16, then
  // 16 × 125 / 900 is about 2.2 and stops at 12. Fingers that meet give no finite ratio and stop
  // at 30.
  for (const auto& [spread, expected] : {std::pair{100, 20.f}, {125, 16.f}, {900, 12.f}, {0, 30.f}}) {
    zoom.StepTwoFingers(PinchZoom::Fingers{Vec2(500 - spread, 0), Vec2(500 + spread, 0)});
    EXPECT_FLOAT_EQ(zoom.CurrentZoom(), expected);
  }
  Input::TurnWheel(1);
  RunFrames(60);
  EXPECT_NEAR(zoom.CurrentZoom(), 26.1f, 0.1f);
}

TEST_F(PinchZoomTest, TwoFingersPanAFrameLateAndSizeAnOrthographicCamera) {
  zoom.panPlane = PinchZoom::PanPlanes::LocalXYRelative;
  zoom.childCamera->orthographicSize = 25;
  const auto hold = [&](float y, float spread) {
    zoom.StepTwoFingers(PinchZoom::Fingers{Vec2(500 - spread, y), Vec2(500 + spread, y)});
  };
  hold(500, 100);
  hold(490, 100);
  EXPECT_EQ(rig.Position(), Vec3(0));
  // Only this third call applies the ten-pixel move of the second. Its wider spread also scales
  // the orthographic size at once: 25 × 100 / 125 = 20.
  hold(490, 125);
  EXPECT_LT(glm::distance(rig.Position(), kUp), 1e-4f);
  EXPECT_EQ(zoom.childCamera->orthographicSize, 20);
}

TEST_F(PinchZoomTest, EachLockBlocksInput) {
  auto &first = CreateObject("A").Add<PinchZoomLock>(), &second = CreateObject("B").Add<PinchZoomLock>();
  first.SetEnabled(false);
  Input::TurnWheel(1);
  Drag(3);
  EXPECT_EQ(rig.Position(), Vec3(0));
  EXPECT_EQ(zoom.CurrentZoom(), 20);
  zoom.UnblockInput();
  second.SetEnabled(false);
  // UnblockInput has already lifted the remaining block, so releasing the second lock must not
  // take the count below 0.
  EXPECT_EQ(zoom.inputBlockers, 0);
}

TEST_F(PinchZoomTest, SnapsToAPointAndBack) {
  zoom.StartSnappingTo({}, 23);
  RunFrames(3);
  EXPECT_EQ(zoom.CurrentZoom(), 23);
  EXPECT_TRUE(zoom.IsSnapping());
  // The zoom arrives by the third frame, but the snap counts as running for one frame more.
  RunFrames();
  EXPECT_FALSE(zoom.IsSnapping());

  zoom.RestorePreSnapZoom(Vec3(5, 0, -3));
  RunFrames(20);
  EXPECT_FALSE(zoom.IsSnapping());
  EXPECT_EQ(zoom.CurrentZoom(), 20);
  EXPECT_LT(glm::distance(rig.Position(), Vec3(5, 0, -3)), 0.5f);
}

TEST_F(PinchZoomTest, ASecondRigIsRefused) {
  expectedFaults = 1;
  CreateObject("Other").Add<PinchZoom>();
  EXPECT_TRUE(Logged("Singleton instance already exists"));
  EXPECT_EQ(&*PinchZoom::instance, &zoom);
}

}  // namespace
}  // namespace game
