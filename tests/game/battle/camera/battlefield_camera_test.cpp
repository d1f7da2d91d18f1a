// The battle camera through one round.
#include "game/battle/camera/battlefield_camera.h"
#include "game/battle/figures/animal.h"

#include "engine/render/camera.h"
#include "game/battle/grid/fight_area.h"
#include "game/battle/grid/grid_manager.h"
#include "game/progression/areas/area_manager.h"
#include "support/field_test.h"

namespace test {
namespace {

using namespace game;
using enum Animals;

// Drives the game with scripted taps, drags and wheel turns, then compares where the game area's
// camera and the battlefield rig end up. Both are looked up through statics at each call, so a
// test has to boot to the set-up screen before it uses them. The steps of a test build on one
// another, since the view keeps what earlier input did to it.
class CameraTest : public FieldTest {
 protected:
  static Camera& View() { return *MasterManager::AreaManager().GetCamera(MenuAreas::GameArea); }
  static Vec3 Eye() { return View().Owner().Position(); }
  static BattlefieldCamera& Rig() { return *BattlefieldCamera::instance; }
};

TEST_F(CameraTest, TurnsFollowsYieldsAndResets) {
  BootToSetUp(WithArmy(4, {{Boar, 1, {{0, 2}}}}));
  const Vec3 start = Eye();
  Play("drag 520,300 300,300");
  EXPECT_GT(Eye().y, start.y + 1);

  // The lone toy must outlast the wait for the tracking, however hard the level is.
  Battle().PlayerArmy().front()->health = 1e6;
  Play("tap BattlefieldSetUp/Start\nwait 1.5");
  EXPECT_TRUE(Rig().IsAutoTracking());
  const float x = Rig().Owner().Position().x;
  // Dragging left moves the rig right, as if the ground were being pulled. The drag also suspends
  // tracking, which comes back by itself within the 3 s wait.
  Play("drag 400,500 200,500");
  EXPECT_FALSE(Rig().IsAutoTracking());
  EXPECT_GT(Rig().Owner().Position().x, x + 1);
  Play("wait 3");
  EXPECT_TRUE(Rig().IsAutoTracking());

  const float tracked = View().fieldOfView;
  Play("wheel 1\nwait 0.1");
  EXPECT_LT(View().fieldOfView, tracked + 0.5f) << "zooming in never widens the view";
  Play("wheel -3\nwait 0.2");
  EXPECT_GT(View().fieldOfView, tracked + 2);

  Battle().GiveUp();
  Play("until EOR_Lose 5\ntap EOR_Lose/Menu\nuntil MainMenu 5\nwait 1");
  OpenSetUp();
  Play("wait 1");
  // The drags, the tracking and the zoom of the lost round must leave no trace when the set-up
  // screen opens again.
  EXPECT_LT(glm::distance(Eye(), start), 1e-3);
}

TEST_F(CameraTest, TheMoveToTheBattleViewTurnsTheShortWay) {
  BootToSetUp(WithArmy(4, {{Boar, 1, {{0, 2}}}}));
  // A yaw of 350 is the same heading as -10. Blending raw angles from a start near 0 would sweep
  // through about 175, facing backwards.
  Rig().sideViewRotation.y = 350;
  Rig().SetToStartPos();
  Rig().LerpToBattlefieldPosition();
  for (int frame = 0; frame < 24; ++frame) {
    Play("wait 0.05");
    // The long way round would face the player's own back row half way.
    EXPECT_GT((View().Owner().LocalRotation() * kForward).z, 0) << "frame " << frame;
  }
}

TEST_F(CameraTest, EverySizeOfArenaFitsBetweenTheBars) {
  for (const int levelIndex : {2, 4, 24}) {
    BootToSetUp(WithArmy(levelIndex, {{Boar, 1, {{0, 0}}}}));
    for (const Vec2i& size : {Vec2i(5, 3), Vec2i(7, 5)}) {
      Face({}, false, size);
      for (const auto& tile : FightArea::instance->Owner().GetAllInChildren<GridElement>()) {
        const Vec3 point = View().WorldToViewportPoint(tile->Owner().Position());
        // The viewport runs from 0 to 1, so a tile may lie from 0.05 to 0.95 across but only from
        // 0.19 to 0.81 up, which leaves room for the bars.
        EXPECT_NEAR(point.x, 0.5, 0.45);
        EXPECT_NEAR(point.y, 0.5, 0.31);
      }
    }
  }
}

}  // namespace
}  // namespace test
