// The grids' geometry, and what a set-up does with records that do not fit.
#include "game/battle/grid/grid_manager.h"

#include <gmock/gmock.h>

#include "engine/navigation/nav_mesh.h"
#include "game/battle/figures/animal_pool.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/grid/fight_area.h"
#include "game/progression/rewards/rewards_manager.h"
#include "support/field_test.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using enum Animals;

// Checks how the grids find anchors, place footprints, keep their distance and lie on the walkable
// floor, and what becomes of formation records that cannot be placed. Each test first boots to the
// set-up screen and then reaches both grids through the shared FightArea::instance. Enemy records
// go in through Face, and the player's come from the saved army. Formation lists what stands on
// the player's grid as rank@column,row, and a second look after Restart shows what was really
// saved.
constexpr int kBoar = static_cast<int>(Boar);

using GridTest = FieldTest;

TEST_F(GridTest, AFootprintTakesTheFirstAnchorThatFits) {
  BootToSetUp(WithArmy(2, {{Boar, 1, {{0, 0}}}}));
  GridManager& grid = *FightArea::instance->playerGrid;
  // An anchor is the footprint's cell that lies on the given tile. On a grid with columns 0 to 4,
  // a footprint two wide on column 4 must use its right cell, since the left one would push it
  // into column 5.
  EXPECT_THAT(grid.GetValidAnchorNodes({2, 1}, {4, 0}), ElementsAre(Vec2i(1, 0)));
  // Anchor (1, 1) is missing because it would stretch the footprint over (0, 0), where the boar
  // stands.
  EXPECT_THAT(grid.GetValidAnchorNodes({2, 2}, {1, 1}), ElementsAre(Vec2i(0, 0), Vec2i(1, 0), Vec2i(0, 1)));

  AnimalPrefabContainer& large = *AnimalPool::Instance().GetAnimalFromPool(kBoar);
  // The size is changed before placing, because the search for a gap and the tiles it takes both
  // depend on it.
  large.size = {2, 2};
  large.Reset(true, 1, Army().AddToArmy(kBoar, 1, false));
  ASSERT_TRUE(grid.PlaceAnimalInGap(large));
  EXPECT_EQ(large.pivotTile, Vec2i(1, 0));
  // The tile diagonally opposite the pivot must also point to the unit: the 2 by 2 footprint
  // covers columns 1 and 2 of rows 0 and 1.
  EXPECT_EQ(grid.TileAt({2, 1}).currentAnimal, &large);
  // The five columns are centred on 0, so columns 1 and 2 lie at -1 and 0, and the unit stands
  // midway between them.
  EXPECT_FLOAT_EQ(large.Owner().Position().x, -0.5f);

  large.size = {5, 2};
  // Row 0 holds the boar and row 1 still holds this unit's earlier footprint, so no two
  // neighbouring rows are empty for a 5 by 2.
  EXPECT_FALSE(grid.PlaceAnimalInGap(large));
}

TEST_F(GridTest, TheFrontRowsKeepTheirDistanceAtAnySize) {
  BootToSetUp(WithArmy(2, {{Boar, 1, {{0, 0}}}}));
  FightArea& area = *FightArea::instance;
  for (const Vec2i& size : {Vec2i(5, 3), Vec2i(6, 4), Vec2i(7, 5)}) {
    area.enemyGrid->GenerateGrid(size);
    // This comes after the grid is generated, because a new depth may move the front row from
    // which the distance is measured.
    area.UpdateGridPositions();
    EXPECT_NEAR(area.enemyGrid->GetFrontMostTilePosition().z - area.playerGrid->GetFrontMostTilePosition().z,
                area.distanceBetweenGrids, 1e-4);
  }
}

// Figures walk only on the mesh, and one pushed behind its back row must still find its way.
TEST_F(GridTest, TheWalkableFloorReachesBehindBothArmiesAtTheLargestGrid) {
  BootToSetUp(WithArmy(2, {{Boar, 1, {{0, 0}}}}));
  Face({}, false, Vec2i(7, 5));
  for (const GridManager* grid : {FightArea::instance->playerGrid.Get(), FightArea::instance->enemyGrid.Get()}) {
    const Vec2i size = grid->GridSize();
    // Both ends of the back row are tried, as the outermost places from which a figure can be
    // pushed.
    for (const Vec2i& corner : {Vec2i(0, size.y - 1), Vec2i(size.x - 1, size.y - 1)}) {
      const SceneObject& tile = grid->TileAt(corner).Owner();
      // Forward faces the opposing army, so subtracting it leads out behind the back row, on
      // either side of the field.
      const Vec3 behind = tile.Position() - grid->Owner().Forward() * 1.5f;
      const auto walkable = NavMesh::NearestPoint(behind, 0.5f);
      ASSERT_TRUE(walkable) << tile.name;
      // Height is dropped before measuring. The search reaches 0.5, so a point found further away
      // than 0.01 means that the mesh ends short of this spot.
      EXPECT_LT(glm::distance(*walkable * Vec3(1, 0, 1), behind * Vec3(1, 0, 1)), 0.01f) << tile.name;
    }
  }
}

TEST_F(GridTest, InvalidEnemyRecordsAreSkipped) {
  BootToSetUp(WithArmy(2, {{Boar, 1, {{0, 0}}}}));
  // Only the first record stands. The others repeat its cell, carry rank 11, give {3, 0} where the
  // rest give {0, 0}, name column 5 on a grid that ends at 4, or name a kind that does not exist.
  Face({{kBoar, 0, 1, {0, 0}, {1, 1}},
        {kBoar, 0, 1, {0, 0}, {1, 1}},
        {kBoar, 0, 11, {0, 0}, {2, 1}},
        {kBoar, 0, 1, {3, 0}, {3, 1}},
        {kBoar, 0, 1, {0, 0}, {5, 0}},
        {9999, 0, 1, {0, 0}, {0, 0}}});
  EXPECT_EQ(Battle().EnemyArmySize(), 1);
}

TEST_F(GridTest, ASkippedRecordIsReplacedOrGoesWithItsUnit) {
  BootToSetUp(WithArmy(2, {{Boar, 1, {{0, 0}}}, {Boar, 2, {{9, 9}}}, {Boar, 3, {{8, 8}}}}));
  Play("tap BattlefieldSetUp/Barracks\nwait 0.5\ntap BattlefieldSetUp/Tile");
  // The 2 is the unit's index in the army, not its rank: the rank-3 unit is sold, and the rank-2
  // unit that the tap put into the first gap at (1, 0) stays.
  Army().SellAnimal(kBoar, 2);
  Restart();
  EXPECT_THAT(Formation(), ElementsAre("1@0,0", "2@1,0"));
  EXPECT_EQ(Army().ArmySize(), 2);
}

// A record that does not fit leaves the formation, in memory and in the save, and its unit waits in the toy box.
TEST_F(GridTest, ARecordThatDoesNotFitGoesToTheToyBox) {
  struct Case {
    const char* why;
    std::vector<Owned> army;
  };
  const Case cases[] = {
      {"its pivot is off the grid", {{Boar, 1, {{0, 0}}}, {Boar, 2, {{9, 9}}}}},
      {"its footprint leaves the back row", {{Boar, 1, {{0, 0}}}, {Gorilla, 2, {{1, 2}}}}},
      {"an earlier record holds its tile", {{Boar, 1, {{0, 0}}}, {Boar, 2, {{0, 0}}}}},
      {"it overlaps an earlier footprint", {{Horse, 1, {{0, 0}}}, {Boar, 2, {{1, 1}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    BootToSetUp(WithArmy(2, c.army));
    EXPECT_THAT(Formation(), ElementsAre("1@0,0"));
    EXPECT_EQ(Army().AmountInBarracks(), 1);
    EXPECT_TRUE(Shows("1/100"));
    // Nothing is owed to the player, since the unit is kept and merely changes its place.
    EXPECT_FALSE(MasterManager::RewardsManager().AwaitingErrorCompensation());

    Restart();
    EXPECT_THAT(Formation(), ElementsAre("1@0,0"));
    // The army still owns both units after a restart: one on the grid and one in the barracks.
    EXPECT_EQ(Army().ArmySize(), 2);
  }
}

}  // namespace
}  // namespace test
