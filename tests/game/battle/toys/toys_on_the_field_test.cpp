// Perks that go beyond the armies, on a real battlefield: the ground there must carry a toy.
#include "engine/base/sequences.h"
#include "engine/navigation/nav_agent.h"
#include "game/battle/figures/animal.h"
#include "game/battle/grid/fight_area.h"
#include "game/battle/grid/grid_manager.h"
#include "game/battle/toys/toy_ninja.h"
#include "game/progression/levels/level_manager.h"
#include "support/field_test.h"

namespace test {
namespace {

using namespace game;

class ToysOnTheFieldTest : public FieldTest {
 protected:
  // The two Ninjas of the battle, one a side, come up where they meant to and on the navigation mesh.
  void ExpectBothToSurfaceOnTheGround();
};

TEST_F(ToysOnTheFieldTest, NinjasOfEitherSideSurfaceOnTheGroundBehindTheOtherArmysRearRow) {
  // The smallest battlefield, and the largest.
  for (const auto [level, rearRow, lastColumn] : {std::tuple{4, 2, 4}, {185, 4, 6}}) {
    SCOPED_TRACE(level);
    const std::vector<Owned> army{{Animals::Fox, 3, {{0, rearRow}}}, {Animals::Boar, 3, {{lastColumn, rearRow}}}};
    BootToSetUp(WithArmy(level, army));
    ASSERT_EQ(FightArea::instance->playerGrid->GridSize(), Vec2i(lastColumn + 1, rearRow + 1));
    const int enemyRear = FightArea::instance->enemyGrid->GridSize().y - 1;
    Face({{static_cast<int>(Animals::Fox), -1, 3, {0, 0}, {lastColumn, enemyRear}},
          {static_cast<int>(Animals::Boar), -1, 3, {0, 0}, {0, enemyRear}}},
         false, MasterManager::LevelManager().GetCurrentCampaignLevel().levelGridSize);
    Play("tap BattlefieldSetUp/Start");
    ASSERT_TRUE(Battle().BattleInProgress());
    ExpectBothToSurfaceOnTheGround();
  }
}

void ToysOnTheFieldTest::ExpectBothToSurfaceOnTheGround() {
  std::vector<Ref<Animal>> ninjas;
  for (const bool isPlayer : {true, false}) {
    for (const auto& figure : Battle().Side(isPlayer)) {
      if (figure->animalEnum == Animals::Fox) ninjas.push_back(figure);
    }
  }
  ASSERT_EQ(ninjas.size(), 2u);
  for (int frame = 0; frame < 300 && Animal::DiggingAnimals().size() < 2; ++frame) player().RunFrames();
  ASSERT_EQ(Animal::DiggingAnimals().size(), 2u);
  // Where each stands in the frame that it comes up, and whether the ground carries it there.
  std::map<const Animal*, std::pair<Vec3, bool>> surfaced;
  for (int frame = 0; frame < 200 && surfaced.size() < 2; ++frame) {
    player().RunFrames();
    for (const auto& ninja : ninjas) {
      if (!ArrayContains(Animal::DiggingAnimals(), ninja)) {
        surfaced.try_emplace(ninja.Get(), ninja->Position(), ninja->Owner().Get<NavAgent>()->IsOnNavMesh());
      }
    }
  }
  for (const auto& ninja : ninjas) {
    const auto [at, onTheGround] = surfaced[ninja.Get()];
    const char* side = ninja->isPlayer ? "player" : "enemy";
    // Off the ground it could neither walk nor be reached, and the battle would never end.
    EXPECT_TRUE(onTheGround) << side;
    EXPECT_LT(glm::distance(at * Vec3{1, 0, 1}, ninja.As<Toy_Ninja>()->TargetPos() * Vec3{1, 0, 1}), 0.05f) << side;
  }
}

}  // namespace
}  // namespace test
