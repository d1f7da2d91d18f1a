// Weighing every waiting toy against every place on the grid, and the drags and taps of a swap.
#include "campaign/barracks_plan.h"

#include "campaign/strength.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/grid/fight_area.h"
#include "game/battle/grid/grid_manager.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/progression/areas/area_manager.h"
#include "game/screens/set_up/ui_animal_tile.h"
#include "game/screens/set_up/ui_animal_tile_manager.h"
#include "playtest/view.h"

namespace campaign {
namespace {

using namespace game;
using playtest::FlipY;

// A newcomer must be this much better than the toys that it replaces.
constexpr float kWorthTheTrouble = 1.2f;
// Shooters and flyers are hit less than their health suggests.
constexpr float kOutOfReachBonus = 1.5f;
// Limits the scrolling in TapTile(), which gives up without a tap when the tile has not come into
// reach by then.
constexpr int kMostWheelTurns = 60;

GridManager& Grid() { return *FightArea::instance->playerGrid; }

// The square root tempers differences in power: a power of 400 is worth 20, or 30 for a kind that
// is not melee. Being 1.2 times better in worth therefore takes 1.44 times the power.
float Worth(int unitID, int rank) {
  const AnimalUnit& kind = *MasterManager::AnimalsContainer().GetAnimalUnit(unitID);
  return std::sqrt(UnitStrength(kind, rank).Power()) * (kind.animalType == AnimalTypes::Meelee ? 1 : kOutOfReachBonus);
}

// One cell of each unit that stands in that footprint.
std::vector<Vec2i> InTheWay(Vec2i corner, Vec2i size) {
  // A unit that covers several tiles is listed once, by the first of its tiles that GetTiles()
  // returns. BestSwap() thus subtracts its worth once and CarryOut() drags it once.
  std::vector<Vec2i> cells;
  for (const auto& tile : Grid().GetTiles(size, {0, 0}, corner)) {
    const auto holdsTheSame = [&](Vec2i cell) { return Grid().TileAt(cell).currentAnimal == tile->currentAnimal; };
    if (tile->Filled() && std::ranges::none_of(cells, holdsTheSame)) cells.push_back(tile->coord);
  }
  return cells;
}

// A point of the screen where the unit shows above those that stand in front of it.
std::optional<Vec2> Grip(const AnimalPrefabContainer& unit) {
  const Camera& camera = *MasterManager::AreaManager().GetCamera(MenuAreas::GameArea);
  // The heights are tried from the feet upwards, and the first whose ray hits this very unit wins.
  // If others cover it at every height there is no grip, and CarryOut() leaves the unit where it
  // is.
  for (const float height : {0.2f, 0.5f, 0.8f, 1.1f, 1.4f}) {
    const Vec2 point = camera.WorldToScreenPoint(unit.Owner().Position() + kUp * height);
    const auto hit = Physics::Raycast(camera.ScreenPointToRay(point), MaskOf(Global::DefaultLayer));
    if (hit && hit->object->GetInParents<AnimalPrefabContainer>() == &unit) return point;
  }
  return std::nullopt;
}

Rect ListRect() { return RectTransform::Of(*UI_AnimalTileManager::instance->scrollRect).ScreenRect(); }

void TapTile(playtest::Player& player, int armyID) {
  const auto& tiles = UI_AnimalTileManager::instance->AnimalTiles();
  const auto found = std::ranges::find(tiles, armyID, [](const auto& tile) { return tile->CurrentAnimalIndex(); });
  if (found == tiles.end()) return;
  // Scrolls a notch at a time and measures the tile afresh after each, until its middle lies
  // between 5% and 95% of the list's height. Screen y grows upwards here, hence FlipY for the tap.
  for (int turn = 0; turn < kMostWheelTurns; ++turn) {
    const Vec2 middle = RectTransform::Of(**found).ScreenRect().At({0.5f, 0.5f});
    const bool above = middle.y > ListRect().At({0.5f, 0.95f}).y, below = middle.y < ListRect().At({0.5f, 0.05f}).y;
    if (!above && !below) return player.Tap(FlipY(middle));
    // The pointer has to be over the list for the wheel to scroll it.
    Input::MovePointer(ListRect().At({0.5f, 0.5f}));
    player.Wheel(above ? 1 : -1);
  }
}

}  // namespace

std::optional<Swap> BestSwap() {
  const ArmyManager& army = MasterManager::ArmyManager();
  std::optional<Swap> best;
  float bestGain = 0;
  for (const int unitID : army.GetAllAnimalIDsInArmy()) {
    const Vec2i size = MasterManager::AnimalsContainer().GetAnimalUnit(unitID)->size;
    // Counts the possible corners along each axis. A 2x1 toy on a 5x3 grid has 4x3 of them, and
    // corner 6 decodes to x = 2, y = 1.
    const Vec2i corners = Grid().GridSize() - size + 1;
    for (const UnitContainer& unit : army.GetUnits(unitID)) {
      if (unit.onField) continue;
      for (int corner = 0; corner < corners.x * corners.y; ++corner) {
        Swap swap{unit.armyID, InTheWay({corner % corners.x, corner / corners.x}, size)};
        float gain = Worth(unitID, unit.unitRank);
        for (const Vec2i& cell : swap.vacate) {
          const AnimalPrefabContainer& leaving = *Grid().TileAt(cell).currentAnimal;
          gain -= kWorthTheTrouble * Worth(leaving.ID(), leaving.Rank());
        }
        // As bestGain starts at zero, a swap that gains nothing is never returned, and of equal
        // gains the first found stays.
        if (gain <= bestGain) continue;
        bestGain = gain;
        best = std::move(swap);
      }
    }
  }
  return best;
}

// Room is made before the newcomer's tile is tapped. The tap names no cell, so the corner that
// BestSwap() weighed is not passed on.
void CarryOut(playtest::Player& player, const Swap& swap) {
  for (const Vec2i& cell : swap.vacate) {
    // The grid is read again for each cell, since an earlier drag may have changed it. A cell that
    // is now empty is skipped.
    const auto unit = Grid().TileAt(cell).currentAnimal;
    if (const auto grip = unit ? Grip(*unit) : std::nullopt) {
      player.Drag(FlipY(*grip), FlipY(ListRect().At({0.5f, 0.5f})));
    }
  }
  TapTile(player, swap.armyID);
}

}  // namespace campaign
