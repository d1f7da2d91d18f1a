// Dragging units between the grid, the barracks and the sell zone.
#include <gmock/gmock.h>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/input.h"
#include "game/battle/grid/fight_area.h"
#include "game/battle/grid/grid_manager.h"
#include "game/battle/input/input_manager.h"
#include "game/screens/set_up/ui_animal_tile.h"
#include "game/screens/set_up/ui_animal_tile_manager.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/ui/ui_manager.h"
#include "support/field_test.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using enum Animals;

// Drives the set-up screen with pointer gestures and checks where units land, when they merge, and
// what is sold. Tile and Where turn a cell or a panel's element into a screen point, which goes to
// a complete drag, or to Carry when a test must look while the unit is still held. Results are
// read from the formation, the army and the shared tile manager, and a restart shows what was
// saved. Tests that use barracks tiles open that panel first, because the points are looked up
// from what is on the screen.
class DragTest : public FieldTest {
 protected:
  void OpenBarracks() { Play("tap BattlefieldSetUp/Barracks\nwait 0.6"); }
  static TileState StateOf(Vec2i cell) { return FightArea::instance->playerGrid->TileAt(cell).State(); }
};

TEST_F(DragTest, MovingAndMergingSurviveARestart) {
  BootToSetUp(WithArmy(2, {{Boar, 1, {{0, 0}}}, {Boar, 1, {{2, 0}}}, {Boar, 3, {{4, 0}}}}));
  player().Drag(Tile(0, 0), Tile(1, 2));
  EXPECT_THAT(Formation(), ElementsAre("1@1,2", "1@2,0", "3@4,0"));

  // Neither a plain tap nor a drop on another rank moves anything.
  player().Tap(Tile(2, 0));
  // Ranks 1 and 3 cannot merge, so the dragged unit returns to its own cell instead of swapping
  // with the other.
  player().Drag(Tile(2, 0), Tile(4, 0));
  EXPECT_THAT(Formation(), ElementsAre("1@1,2", "1@2,0", "3@4,0"));

  // Dropped on its twin, the unit merges: two of rank 1 become one of rank 2 on the cell that
  // received the drop.
  player().Drag(Tile(2, 0), Tile(1, 2));
  EXPECT_EQ(Battle().PlayerArmySize(), 2);
  Restart();
  EXPECT_THAT(Formation(), ElementsAre("2@1,2", "3@4,0"));
  EXPECT_EQ(Army().ArmySize(), 2);
}

TEST_F(DragTest, TheGridMergesOnlyFromTheThirdLevel) {
  // Index 1 is the second level, where a drop on a twin is refused and both stay put; the same
  // gesture merges at index 2 in the test above.
  BootToSetUp(WithArmy(1, {{Boar, 1, {{0, 0}}}, {Boar, 1, {{2, 0}}}}));
  player().Drag(Tile(0, 0), Tile(2, 0));
  EXPECT_THAT(Formation(), ElementsAre("1@0,0", "1@2,0"));
}

TEST_F(DragTest, AHeldUnitLightsItsTwinAndItsLandingAndBlocksTheBackKey) {
  BootToSetUp(WithArmy(4, {{Boar, 1, {{0, 0}}}, {Boar, 1, {{2, 0}}}}));
  // Carry leaves the pointer pressed, so the checks below see the unit in mid-drag.
  Carry(Tile(0, 0), Tile(3, 2));
  // The twin lights up because it could be merged with, although the pointer is over another cell.
  EXPECT_EQ(StateOf({2, 0}), TileState::Previewing);
  EXPECT_EQ(StateOf({3, 2}), TileState::Previewing);
  // The cell that the unit was lifted from already counts as empty while it is held.
  EXPECT_EQ(StateOf({0, 0}), TileState::Empty);

  Play("back\nexpect panels BattlefieldSetUp");
  // The back key was ignored, so the drag is still alive and letting go completes it on (3, 2).
  Input::ReleasePointer();
  player().Wait(0.1);
  EXPECT_THAT(Formation(), ElementsAre("1@2,0", "1@3,2"));
  EXPECT_EQ(StateOf({2, 0}), TileState::Empty);
}

TEST_F(DragTest, BarracksTilesMergePlaceAndTakeUnitsBack) {
  // Owned entries without a cell wait in the barracks, and an empty entry is a rank-1 boar. The
  // list therefore starts as ranks 1, 1 and 3.
  BootToSetUp(WithArmy(2, {{Boar, 5, {{0, 0}}}, {Boar, 3}, {}, {}}));
  OpenBarracks();
  // Sorted by rank, so the first two tiles are the twins.
  Play("drag BattlefieldSetUp/Tile BattlefieldSetUp/Tile#2\nwait 0.6");
  // After the merge the first tile is the new rank-2 unit, ahead of the rank-3 one.
  player().Drag(Where("BattlefieldSetUp/Tile"), Tile(3, 1));
  EXPECT_THAT(Formation(), ElementsAre("2@3,1", "5@0,0"));

  // The drop point is within the list but beside its first tile, so a returning unit is put away
  // and not dropped onto another. It is worked out once, before the drags change the list.
  const Vec2 list = Where("BattlefieldSetUp/Tile") + Vec2(250, 0);
  player().Drag(Tile(0, 0), list);
  EXPECT_TRUE(Offers("BattlefieldSetUp/Tile#2"));
  // The last figure stays on the field.
  player().Drag(Tile(3, 1), list);
  EXPECT_THAT(Formation(), ElementsAre("2@3,1"));
  // The two in the barracks are the rank-3 unit, which never left, and the rank-5 unit taken off
  // the grid.
  EXPECT_TRUE(Shows("2/100"));
}

TEST_F(DragTest, TheMergePresentationMergesAndHandsTheScreenBack) {
  BootToSetUp(WithArmy(2, {{Boar, 1, {{0, 0}}}, {Boar, 1, {{2, 0}}}}));
  const Vec2 before = Tile(2, 0);
  InputManager& input = MasterManager::InputManager();
  // The presentation runs as a routine over many frames, so it is started here and the script then
  // waits for the set-up screen to return.
  input.StartRoutine(input.ShowMergingFTUE(Battle().GetFromCurrent(0), Battle().GetFromCurrent(1), true));
  Play("wait 1\nuntil BattlefieldSetUp 7");
  EXPECT_THAT(Formation(), ElementsAre("2@2,0"));
  // The same cell must appear at the same screen point as before, within one pixel, so the view
  // has gone back to where it was.
  EXPECT_LT(glm::distance(Tile(2, 0), before), 1);
}

TEST_F(DragTest, NoPutsTheUnitBackAndYesSellsIt) {
  BootToSetUp(WithArmy(2, {{Boar, 1, {{0, 0}}}, {Boar, 2, {{2, 0}}}, {Boar, 3}}));
  OpenBarracks();
  // Both points are looked up before the first pass. The second remains right, because selling the
  // unit from the grid does not move the only barracks tile.
  for (const Vec2& from : {Tile(2, 0), Where("BattlefieldSetUp/Tile")}) {
    const auto formation = Formation();
    const int units = Army().ArmySize(), coins = playtest::Look().coins;
    // Each unit is offered twice, first refused and then sold, so the second offer also shows that
    // a refusal leaves the unit free to be dragged again.
    DragToSellZone(from);
    // The counter holds what is in the barracks, and a unit from the grid is not, even while the question is open.
    Play("until SellConfirmation 2\nexpect labels 1/100\ntap SellConfirmation/No\nwait 0.5");
    EXPECT_EQ(Formation(), formation);
    EXPECT_EQ(Army().ArmySize(), units);

    DragToSellZone(from);
    Play("until SellConfirmation 2\nexpect labels 1/100\ntap SellConfirmation/Yes\nwait 0.5");
    EXPECT_EQ(Army().ArmySize(), units - 1);
    EXPECT_GT(playtest::Look().coins, coins);
    // The sold unit must be let go as well, or the input would go on holding a unit that no longer
    // exists in the army.
    EXPECT_FALSE(MasterManager::InputManager().HasAnimal());
  }
  // The second pass sold the only unit in the barracks, so no tile is left.
  EXPECT_FALSE(Offers("BattlefieldSetUp/Tile"));
}

TEST_F(DragTest, TheSellZoneLetsGoOfThePointerOneFrameLate) {
  BootToSetUp(WithArmy(2, {{Boar, 1, {{0, 0}}}, {Boar, 2, {{2, 0}}}}));
  OpenBarracks();
  const Vec2 over = SellZone();
  const InputManager& input = MasterManager::InputManager();
  Carry(Tile(2, 0), over);
  ASSERT_TRUE(input.cursorOverSell);

  // Leaving and coming back within that frame keeps it.
  Input::MovePointer(playtest::FlipY(Tile(1, 2)));
  player().RunFrames(1);
  // One frame outside is not enough to clear the flag.
  EXPECT_TRUE(input.cursorOverSell);
  Input::MovePointer(playtest::FlipY(over));
  // Two frames would be enough to clear it, as the last step shows, so the return must have
  // cancelled the pending release.
  player().RunFrames(2);
  EXPECT_TRUE(input.cursorOverSell);

  Input::MovePointer(playtest::FlipY(Tile(1, 2)));
  player().RunFrames(2);
  EXPECT_FALSE(input.cursorOverSell);
}

TEST_F(DragTest, TheBarracksListsByRankAndBadgesOnlyTilesThatCanMerge) {
  // Six tiles, one more than the pool starts with; the rank-1 twin stands on the grid.
  BootToSetUp(WithArmy(2, {{Boar, 1, {{0, 0}}}, {Boar, 3}, {Boar, 10}, {Boar, 1}, {Boar, 2}, {Boar, 10}, {Boar, 2}}));
  OpenBarracks();
  std::vector<std::pair<int, bool>> listed;
  std::vector<SceneObject*> objects;
  for (const auto& tile : UI_AnimalTileManager::instance->AnimalTiles()) {
    listed.emplace_back(tile->CurrentAnimalRank(), tile->mergeNotifier->ActiveSelf());
    objects.push_back(&tile->Owner());
    EXPECT_TRUE(tile->Owner().ActiveInHierarchy());
  }
  // Rank 1 can merge with its twin on the grid, and the two of rank 2 with each other. Rank 3 has
  // no partner, and the rank-10 pair gets no badge although it matches, as 10 is the top rank.
  EXPECT_THAT(listed, ElementsAre(std::pair(1, true), std::pair(2, true), std::pair(2, true), std::pair(3, false),
                                  std::pair(10, false), std::pair(10, false)));
  // Sorting brings equal addresses together, so a pooled object handed out for two tiles shows up
  // as neighbours.
  std::ranges::sort(objects);
  EXPECT_EQ(std::ranges::adjacent_find(objects), objects.end());
}

TEST_F(DragTest, TheBarracksShowsItsFirstTwoRowsWholeAtAnyWindowSize) {
  // Twelve default units wait in the barracks, enough for two full rows of five and a third row of
  // two.
  std::vector<Owned> army(12);
  army.push_back({Boar, 1, {{0, 0}}});
  BootToSetUp(WithArmy(2, army));
  OpenBarracks();
  const RectTransform& view = MasterManager::UIManager().battleFieldSetup->barracksScrollRect->Viewport();
  for (const Vec2i& size : {Vec2i(540, 960), Vec2i(1000, 700), Vec2i(720, 1600)}) {
    SCOPED_TRACE(testing::PrintToString(size));
    Screen::SetSize(size);
    // The layout gets two frames to follow the new window size before it is measured.
    player().RunFrames(2);
    int shown = 0;
    for (const auto& tile : UI_AnimalTileManager::instance->AnimalTiles()) {
      const Rect whole = RectTransform::Of(*tile).ScreenRect();
      const Rect seen = whole.Intersection(view.ScreenRect());
      // Rounding may leave a sliver of no height where a row below meets the view's edge.
      if (seen.IsEmpty() || seen.Height() < 0.5f) continue;
      ++shown;
      // A tile that shows at all must show its full height; the width is not compared.
      EXPECT_NEAR(seen.Height(), whole.Height(), 0.5f) << "a tile is cut";
    }
    // Ten tiles are two rows of five, so the last two of the twelve must lie outside the view.
    EXPECT_EQ(shown, 10);
  }
}

TEST_F(DragTest, APressThatMovesOffATileBeforeItLiftsIsAScroll) {
  BootToSetUp(WithArmy(2, {{Boar, 1, {{0, 0}}}, {Boar, 2}, {Boar, 3}}));
  OpenBarracks();
  const Vec2 tile = Where("BattlefieldSetUp/Tile");
  Input::MovePointer(playtest::FlipY(tile));
  Input::PressPointer();
  player().RunFrames(1);
  // The pointer leaves the tile after one frame, before the press has lasted long enough to lift
  // the unit.
  Input::MovePointer(playtest::FlipY(tile + Vec2(0, 100)));
  player().Wait(0.3);
  EXPECT_FALSE(MasterManager::InputManager().HasAnimal());
  // The pointer returns to where it was pressed before letting go. That must not count as a tap,
  // since a tap on a tile sends its unit to the grid.
  Input::MovePointer(playtest::FlipY(tile));
  player().RunFrames(1);
  Input::ReleasePointer();
  player().Wait(0.3);
  EXPECT_THAT(Formation(), ElementsAre("1@0,0"));
  EXPECT_EQ(UI_AnimalTileManager::instance->AnimalTiles().size(), 2);
}

}  // namespace
}  // namespace test
