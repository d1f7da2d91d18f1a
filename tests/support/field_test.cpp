// The fixture for tests on the battlefield.
#include "support/field_test.h"

#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "game/battle/grid/fight_area.h"
#include "game/battle/grid/grid_manager.h"
#include "game/progression/areas/area_manager.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/ui/ui_manager.h"

namespace test {

using namespace game;

// Writes the army in the save's own text form. The first unit, of id 3 and rank 2, becomes
// "3:0:2", where the middle number is its place in `army`; on tile 1,4 it also adds
// "3:0:2:0,0:1,4" to the formation. A unit without a tile is owned but not placed. Since emplace
// never replaces, a value the caller put in `more` wins, and a second unit of the same kind
// changes nothing in its rank record.
SavedValues WithArmy(int levelIndex, const std::vector<Owned>& army, SavedValues more) {
  std::vector<std::string> units, formation;
  for (const Owned& owned : army) {
    const int id = static_cast<int>(owned.kind);
    units.push_back(fmt::format("{}:{}:{}", id, units.size(), owned.rank));
    if (owned.tile) formation.push_back(fmt::format("{}:0,0:{},{}", units.back(), owned.tile->x, owned.tile->y));
    more.emplace(fmt::format("LargestAnimalRankAchieved_{}", id), 10);
  }
  more.emplace("ArmyInventory", fmt::format("{}", fmt::join(units, "_")));
  more.emplace("CurrentFormation", fmt::format("{}", fmt::join(formation, "-")));
  return Undisturbed(levelIndex, std::move(more));
}

std::vector<std::string> FieldTest::Formation() {
  std::vector<std::string> places;
  for (const auto& record : Army().CurrentFormation()) {
    places.push_back(fmt::format("{}@{},{}", record.unitRank, record.pivotTile.x, record.pivotTile.y));
  }
  // Sorted, so that tests need not know the order in which units were placed.
  std::ranges::sort(places);
  return places;
}

Vec2 FieldTest::Tile(int column, int row) {
  const Vec3 centre = FightArea::instance->playerGrid->TileAt({column, row}).Owner().Position();
  const Camera& camera = *MasterManager::AreaManager().GetCamera(MenuAreas::GameArea);
  // Aims slightly above the tile's centre. The result is flipped to the player's vertical
  // direction, which is why Carry flips it back for Input.
  return playtest::FlipY(camera.WorldToScreenPoint(centre + kUp * 0.1f));
}

// Each step is taken only if its screen is showing, so this works from the splash, the main menu
// or the set-up screen itself.
void FieldTest::OpenSetUp() {
  if (playtest::IsFullyShown("Splash")) Play("tap Splash/Start\nwait 1");
  if (playtest::IsFullyShown("MainMenu")) Play("tap MainMenu/Battle\nuntil StageSelect 5\ntap StageSelect/Battle");
  Play("until BattlefieldSetUp 5");
}

void FieldTest::BootToSetUp(const SavedValues& values) {
  Boot(values);
  OpenSetUp();
}

void FieldTest::Face(const game::Formation& enemies, bool boss, std::optional<Vec2i> gridSize) {
  Level level;
  level.levelUnits = enemies;
  level.hasBoss = boss;
  // Without a size the level keeps its default grid.
  if (gridSize) level.levelGridSize = *gridSize;
  // The old armies go before the new level is laid out, and the screen is refreshed only once the
  // area holds that level.
  Battle().EraseArmies();
  FightArea::instance->SetUpFightArea(level, nullptr);
  MasterManager::UIManager().battleFieldSetup->WhenEnabled();
}

Vec2 FieldTest::SellZone() {
  const RectTransform& zone = RectTransform::Of(*MasterManager::UIManager().battleFieldSetup->sellButton);
  return playtest::FlipY(zone.ScreenRect().Centre());
}

void FieldTest::DragToSellZone(Vec2 from) { player().Drag(from, SellZone()); }

// Leaves the pointer pressed at `to`, so a test can look at the unit in mid-drag; the release is
// up to the caller.
void FieldTest::Carry(Vec2 from, Vec2 to) {
  Input::MovePointer(playtest::FlipY(from));
  Input::PressPointer();
  player().Wait(0.25);
  Input::MovePointer(playtest::FlipY(to));
  player().Wait(0.1);
}

}  // namespace test
