// Rays and trigger contacts.
#include "engine/physics/physics.h"

#include "support/world_test.h"

namespace engine {
namespace {

// Places colliders in an otherwise empty world and checks what rays hit and what a trigger
// reports. Rays are asked of one collider directly or of the world through a layer mask and a
// maximum distance; triggers are moved by hand and report during the frames that follow. Collider
// sizes are in the object's own space, so its scale and rotation count.
class PhysicsTest : public test::WorldTest {
 protected:
  static Collider& AddSolid(Collider::Shape shape, Vec3 position, int layer = 0) {
    SceneObject& object = CreateObject("Solid");
    object.layer = layer;
    object.SetPosition(position);
    return object.Add<Collider>(shape);
  }
};

// Each shape is doubled and turned by 90 degrees about the vertical. The box becomes 2 wide and 6
// deep, so the ray from z = -10 meets it at -3 after 7, and a ray at x = 1.1 passes by. The
// capsule becomes radius 1 and height 6, rounded ends included. A ray that points away or starts
// inside finds nothing.
TEST_F(PhysicsTest, RaysMeetEachShapeAtItsScaledAndTurnedSurface) {
  const struct {
    Collider::Shape shape;
    Ray ray;
    std::optional<float> distance;
  } cases[] = {
      {BoxShape{{3, 1, 1}}, {{0, 0, -10}, kForward}, 7}, {BoxShape{{3, 1, 1}}, {{1.1f, 0, -10}, kForward}, {}},
      {SphereShape{1}, {{0, 0, -10}, kForward}, 8},      {SphereShape{1}, {{0, 0, 10}, kForward}, {}},
      {SphereShape{1}, {{0, 0, -1}, kForward}, {}},      {CapsuleShape{0.5f, 3}, {{0, 1.9f, -10}, kForward}, 9},
      {CapsuleShape{0.5f, 3}, {{0, 10, 0}, -kUp}, 7},    {CapsuleShape{0.5f, 3}, {{0.9f, 2.9f, -10}, kForward}, {}},
  };
  for (const auto& [shape, ray, distance] : cases) {
    Collider& collider = AddSolid(shape, {});
    collider.Owner().SetLocalScale(2);
    collider.Owner().SetRotation(AngleAxis(90, kUp));
    // A miss is written as -1 on both sides, so a hit where none is expected fails too, and the
    // reverse.
    EXPECT_NEAR(collider.Raycast(ray).value_or(-1), distance.value_or(-1), 1e-3) << "shape " << shape.index();
  }
}

TEST_F(PhysicsTest, ARayFindsTheNearestRunningColliderOfItsLayers) {
  Collider& far = AddSolid(SphereShape{}, {0, 0, 9}, 3);
  Collider& near = AddSolid(SphereShape{}, {0, 0, 5}, 4);
  EXPECT_EQ(Physics::Raycast({})->collider, &near);
  EXPECT_EQ(Physics::Raycast({}, MaskOf(3))->collider, &far);
  // The far sphere's surface starts at 9 - 0.5 = 8.5, out of reach at 8.
  EXPECT_FALSE(Physics::Raycast({}, MaskOf(3), 8));

  near.Owner().layer = 3;
  // The new layer is asked about after a frame, whereas switching the collider off below counts at
  // once.
  RunFrames();
  EXPECT_EQ(Physics::Raycast({}, MaskOf(3))->point, Vec3(0, 0, 4.5f));
  near.SetEnabled(false);
  EXPECT_EQ(Physics::Raycast({})->collider, &far);
}

TEST_F(PhysicsTest, ATriggerReportsEachTouchOnceAndNothingAfterItIsSwitchedOff) {
  AddSolid(BoxShape{{200, 1, 200}}, {0, -0.5f, 0});
  AddSolid(CapsuleShape{}, {-70, 1, 3});
  SceneObject& shot =
      Instantiate({"Shot", [](SceneObject& o) { o.Add<Collider>(SphereShape{0.2f}).isTrigger = true; }});
  int touches = 0;
  shot.Get<Collider>()->onTriggerEnter.Subscribe([&](Collider&) { ++touches; });
  const auto touchesAt = [&](Vec3 position) {
    shot.SetPosition(position);
    // Five frames, so that a touch reported again while it lasts would push the count above 1.
    RunFrames(5);
    return std::exchange(touches, 0);
  };
  EXPECT_EQ(touchesAt({-70, 1, 3.8f}), 0);
  // At 0.8 from the capsule's axis the shot, 0.2 in radius, is clear of it; at 0.6 the two
  // overlap.
  EXPECT_EQ(touchesAt({-70, 1, 3.6f}), 1);
  // The floor's top is at 0, so the lowered shot now touches it as well. The capsule, touched
  // since the step before, is not reported again.
  EXPECT_EQ(touchesAt({-70, 0.1f, 3}), 1);
  EXPECT_EQ(touchesAt({-6, 1, 3}), 0) << "the grid wraps here";

  // Coming back, the shot meets floor and capsule afresh. The first report switches it off, so the
  // second must not arrive; this handler runs along with the counting one.
  shot.Get<Collider>()->onTriggerEnter.Subscribe([&](Collider&) { shot.SetActive(false); });
  EXPECT_EQ(touchesAt({-70, 0.1f, 3}), 1);
}

}  // namespace
}  // namespace engine
