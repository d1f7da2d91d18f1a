// A grid's geometry, placements, previews and highlights.
#include "game/battle/grid/grid_manager.h"

#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/figures/animal_pool.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/flow/battle_manager.h"
#include "game/battle/grid/fight_area.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/progression/levels/level_manager.h"

namespace game {
namespace {

// Maps cells to tiles and places, previews and removes units that cover one or more of them. Tiles
// lie row by row in gridSerialized_, front row first, so y grows towards the back and cell (x, y)
// is entry x + rowOffset_ * y. A placement is a pair: the anchor is a cell inside the unit's
// footprint, the pivot the grid cell it lies on, and the footprint starts at pivot minus anchor.
// Most placements look for or check such a pair, then Occupy marks the tiles and informs the
// group. The row count must be set before any lookup.
constexpr EnumArray<GridDirection, Vec2i> kDirectionValues{{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                                           {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};

bool Holds(const GridElement& tile, int unitID, int rank) {
  return tile.Filled() && tile.currentAnimal->ID() == unitID && tile.currentAnimal->Rank() == rank;
}

}  // namespace

void GridManager::InitialiseGrid() {
  // 20 tiles at 5 a row give 4 rows. A width of zero gives none, which avoids the division and
  // makes OnGrid refuse every cell.
  rows_ = rowOffset_ > 0 ? static_cast<int>(gridSerialized_.size()) / rowOffset_ : 0;
}

void GridManager::GenerateGrid(Vec2i size, float spacing) {
  for (const auto& tile : gridSerialized_) {
    tile->Owner().SetActive(false);
    tile->Owner().Destroy();
  }
  gridSerialized_.clear();
  // The previewed tiles were among those just destroyed, so a later ResetPreviews must not find
  // them.
  currentlyPreviewingTiles_.clear();

  // Centres the tiles on the owner: for 5 by 4 the middle is (2, 1.5), so at spacing 1 cell (0, 0)
  // lies at x -2 and z +1.5.
  const Vec2 middle = Vec2(size - 1) / 2.f;
  for (int i = 0; i < size.x * size.y; ++i) {
    SceneObject& object = Instantiate(tilePrefab, Owner());
    const Ref<GridElement> tile = object.Get<GridElement>();
    tile->coord = {i % size.x, i / size.x};
    tile->owner = this;
    const Vec2 offset = (Vec2(tile->coord) - middle) * spacing;
    // The sign of z is turned so that row 0 ends up in front.
    object.SetLocalPosition({offset.x, Global::gridHeight, -offset.y});
    gridSerialized_.push_back(tile);
  }
  rowOffset_ = size.x;
  InitialiseGrid();
  // Needs a second pass, because neighbours can be looked up only when all tiles and both
  // dimensions are there.
  for (const auto& tile : gridSerialized_) tile->neighbours = GetNeighbours(*tile);
}

bool GridManager::OnGrid(Vec2i cell) const {
  return cell.x >= 0 && cell.x < rowOffset_ && cell.y >= 0 && cell.y < rows_;
}

// Check OnGrid first. A column that is too large lands in the next row: at width 5, cell (5, 0)
// yields the tile of (0, 1).
GridElement& GridManager::TileAt(Vec2i cell) const { return *gridSerialized_.at(cell.x + rowOffset_ * cell.y); }

bool GridManager::IsPlacementValid(Vec2i anchor, Vec2i pivot, Vec2i size) const {
  const bool anchorInFootprint = anchor.x >= 0 && anchor.x < size.x && anchor.y >= 0 && anchor.y < size.y;
  if (!anchorInFootprint || !OnGrid(pivot)) return false;
  const Vec2i first = pivot - anchor;
  // The footprint is a rectangle, so two opposite corners prove that all of it is on the grid. A 2
  // by 2 unit with anchor (1, 0) on pivot (3, 2) covers (2, 2) to (3, 3).
  if (!OnGrid(first) || !OnGrid(first + size - 1)) return false;
  // Comes last because GetTiles expects cells that are on the grid.
  return std::ranges::none_of(GetTiles(size, anchor, pivot), [](const auto& tile) { return tile->Filled(); });
}

std::vector<Vec2i> GridManager::GetValidAnchorNodes(Vec2i size, Vec2i cell) const {
  std::vector<Vec2i> anchors;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Anchors are listed row by row from (0, 0). Placing and previewing both take the first, so
      // they agree on the tiles.
      if (IsPlacementValid({x, y}, cell, size)) anchors.emplace_back(x, y);
    }
  }
  return anchors;
}

GridManager::Tiles GridManager::GetTiles(Vec2i size, Vec2i anchor, Vec2i pivot) const {
  Tiles tiles;
  // Runs from the last corner back to the first, whose opposite positions PlacementPosition relies
  // on.
  for (int y = size.y - 1; y >= 0; --y) {
    for (int x = size.x - 1; x >= 0; --x) tiles.emplace_back(TileAt(pivot - anchor + Vec2i(x, y)));
  }
  return tiles;
}

EnumArray<GridDirection, Ref<GridElement>> GridManager::GetNeighbours(const GridElement& tile) const {
  EnumArray<GridDirection, Ref<GridElement>> neighbours;
  for (const GridDirection direction : EnumValues<GridDirection>()) {
    const Vec2i cell = tile.coord + kDirectionValues[direction];
    // Directions that lead off the grid keep their empty reference.
    if (OnGrid(cell)) neighbours[direction] = TileAt(cell);
  }
  return neighbours;
}

Vec3 GridManager::GetFrontMostTilePosition() const { return TileAt({0, 0}).Owner().Position(); }

Vec3 GridManager::PlacementPosition(const Tiles& tiles) {
  // The first and the last are opposite corners.
  return (tiles.front()->Owner().Position() + tiles.back()->Owner().Position()) / 2.f;
}

void GridManager::Occupy(AnimalPrefabContainer& group, Vec2i anchor, Vec2i pivot, bool addToFormation) {
  const Tiles tiles = GetTiles(group.size, anchor, pivot);
  // Every covered tile refers to the same group, so any of them can be used to find or remove it.
  for (const auto& tile : tiles) tile->currentAnimal = group;
  group.Owner().SetRotation(Owner().Rotation());
  // A boss stands at its own spot in the arena, yet still fills its tiles.
  group.ChangePosition(group.isBoss ? FightArea::instance->GetBossPosition() : PlacementPosition(tiles));
  group.PlaceAnimal(tiles, anchor, pivot, addToFormation, isPlayers);
}

bool GridManager::PlaceAnimal(AnimalPrefabContainer& group, const GridElement& tile, bool preview) {
  const auto anchors = GetValidAnchorNodes(group.size, tile.coord);
  if (anchors.empty()) return false;
  if (preview) {
    group.Owner().SetRotation(Owner().Rotation());
    // A preview only lifts the group over the spot; no tile is taken and the formation is
    // unchanged.
    group.ChangePosition(PlacementPosition(GetTiles(group.size, anchors.front(), tile.coord)) + kUp * previewHeight);
  } else {
    PlaceAnimal(group, anchors.front(), tile.coord);
  }
  return true;
}

void GridManager::PlaceAnimal(AnimalPrefabContainer& group, Vec2i anchor, Vec2i pivot) {
  Occupy(group, anchor, pivot, true);
}

Ref<AnimalPrefabContainer> GridManager::PlaceAnimal(const UnitLoccationContainer& record) {
  const bool validRank = record.unitRank >= 1 && record.unitRank <= Global::maxRank;
  // Bad records are turned away before a group is requested from the pool.
  if (!validRank || !MasterManager::AnimalsContainer().FindAnimal(record.unitID)) return {};
  AnimalPool& pool = AnimalPool::Instance();
  const auto group = record.isBoss ? pool.GetBossFromPool(record.unitID) : pool.GetAnimalFromPool(record.unitID);
  // The fit is tested only now because the size is known from the group.
  if (!group || !IsPlacementValid(record.anchorTile, record.pivotTile, group->size)) return {};

  group->Owner().SetActive(true);
  // Enemy groups get army id -1, as they do not belong to the player's army.
  group->Reset(isPlayers, record.unitRank, isPlayers ? record.armyID : -1);
  // The record already describes this placement, so the group is told not to add it to the
  // formation again.
  Occupy(*group, record.anchorTile, record.pivotTile, false);
  return group;
}

bool GridManager::PlaceAnimalInGap(AnimalPrefabContainer& group) {
  for (const auto& tile : gridSerialized_) {
    // Each tile is tried as pivot with every anchor, so a larger unit finds any place where it
    // fits.
    if (PlaceAnimal(group, *tile, false)) return true;
  }
  Log::Info("No room on grid for {}", group.Owner().name);
  return false;
}

bool GridManager::PlaceAnimalInFreeSpot(AnimalPrefabContainer& group) {
  // Only the first free tile is tried, so a larger unit can fail here where PlaceAnimalInGap would
  // succeed.
  const auto free = std::ranges::find_if(gridSerialized_, [](const auto& tile) { return !tile->Filled(); });
  return free != gridSerialized_.end() && PlaceAnimal(group, **free, false);
}

std::vector<Ref<AnimalPrefabContainer>> GridManager::PlaceFormationOnGrid(const Formation& records) {
  std::vector<Ref<AnimalPrefabContainer>> groups;
  // Failed records add an empty entry, because callers match groups to records by index.
  for (const UnitLoccationContainer& record : records) groups.push_back(PlaceAnimal(record));
  return groups;
}

bool GridManager::PreviewAnimal(const AnimalPrefabContainer& group, const GridElement& tile) {
  // The old preview goes first, so where the unit does not fit nothing stays highlighted.
  ResetPreviews();
  const auto anchors = GetValidAnchorNodes(group.size, tile.coord);
  if (anchors.empty()) return false;
  currentlyPreviewingTiles_ = GetTiles(group.size, anchors.front(), tile.coord);
  for (const auto& covered : currentlyPreviewingTiles_) covered->SetState(TileState::Previewing);
  return true;
}

void GridManager::ResetPreviews() {
  for (const auto& tile : currentlyPreviewingTiles_) tile->SetState(TileState::Empty);
  currentlyPreviewingTiles_.clear();
}

void GridManager::HighlightMerges(int unitID, int armyID, int rank) {
  // Campaign level indices 0 and 1 show no merges.
  if (MasterManager::LevelManager().CurrentCampaignLevelIndex() < FightArea::kFirstGridMergeLevel) return;
  for (const auto& tile : gridSerialized_) {
    // The army id keeps a unit from being offered itself. These tiles are not in the preview list,
    // so RemoveMergeHighlights has to clear them.
    if (Holds(*tile, unitID, rank) && tile->currentAnimal->ArmyID() != armyID) tile->SetState(TileState::Previewing);
  }
}

bool GridManager::AnimalHasMerges(int unitID, int rank) const {
  // No army id is compared, so a unit standing on the grid also matches its own tile.
  return std::ranges::any_of(gridSerialized_, [=](const auto& tile) { return Holds(*tile, unitID, rank); });
}

void GridManager::RemoveMergeHighlights() {
  // Setting filled tiles to Empty frees nothing: occupancy depends on currentAnimal, not on the
  // state.
  for (const auto& tile : gridSerialized_) tile->SetState(TileState::Empty);
}

void GridManager::RemoveAnimal(const GridElement& tile) {
  // The local reference keeps hold of the group even if its removal clears the tile.
  if (const auto group = tile.currentAnimal) group->RemoveFromGrid(true);
}

void GridManager::RemoveAllAnimals() {
  for (const auto& tile : gridSerialized_) RemoveAnimal(*tile);
}

void GridManager::RemoveAllButOneAnimalsFromGrid() {
  Ref<AnimalPrefabContainer> kept;
  for (const auto& tile : gridSerialized_) {
    const auto group = tile->currentAnimal;
    // The first unit met from the front row is kept. Its other tiles hold the same group and are
    // skipped below.
    if (!kept) kept = group;
    if (!group || group == kept) continue;
    // The unit leaves the formation and the battle's list of living figures as well as the grid,
    // so all three stay in agreement.
    MasterManager::ArmyManager().RemoveFromFormation(*group);
    MasterManager::BattleManager().RemoveFromCurrentAnimals(group->GetAnimals(), true);
    group->RemoveFromGrid(true);
  }
}

void GridManager::ForgetAnimals() {
  // Only the tiles' references are dropped; the groups are neither moved nor told.
  for (const auto& tile : gridSerialized_) tile->currentAnimal = nullptr;
}

}  // namespace game
