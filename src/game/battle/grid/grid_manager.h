// One side's grid: where a footprint fits, and which unit stands where.
#pragma once

#include <vector>

#include "game/battle/army/unit_container.h"
#include "game/battle/grid/grid_element.h"
#include "game/prelude.h"

namespace game {

// A placement names an anchor, which is a cell of the unit's footprint, and the pivot tile on which that cell lies.
class GridManager : public Component {
 public:
  using Tiles = std::vector<Ref<GridElement>>;

  bool isPlayers = false;
  // How far a previewed group is lifted above the tiles.
  float previewHeight = 0;
  // Its root carries a GridElement.
  Template tilePrefab;

  void Start() override { InitialiseGrid(); }
  // Works out the rows from the tiles and the number of columns.
  void InitialiseGrid();
  void GenerateGrid(Vec2i size, float spacing = 1);

  // Columns and rows.
  Vec2i GridSize() const { return {rowOffset_, rows_}; }
  bool OnGrid(Vec2i cell) const;
  // The cell must be on the grid.
  GridElement& TileAt(Vec2i cell) const;
  bool IsPlacementValid(Vec2i anchor, Vec2i pivot, Vec2i size) const;
  std::vector<Vec2i> GetValidAnchorNodes(Vec2i size, Vec2i cell) const;
  // The covered tiles, last row and column first. All must be on the grid.
  Tiles GetTiles(Vec2i size, Vec2i anchor, Vec2i pivot) const;
  EnumArray<GridDirection, Ref<GridElement>> GetNeighbours(const GridElement& tile) const;
  Vec3 GetFrontMostTilePosition() const;

  bool PlaceAnimal(AnimalPrefabContainer& group, const GridElement& tile, bool preview);
  void PlaceAnimal(AnimalPrefabContainer& group, Vec2i anchor, Vec2i pivot);
  // Takes a group from the pool. None when the record is invalid or does not fit.
  Ref<AnimalPrefabContainer> PlaceAnimal(const UnitLoccationContainer& record);
  // On the first tile, front row first, on which the footprint fits.
  bool PlaceAnimalInGap(AnimalPrefabContainer& group);
  // Tries only the first empty tile.
  bool PlaceAnimalInFreeSpot(AnimalPrefabContainer& group);
  // One entry for each record; none for those that were skipped.
  std::vector<Ref<AnimalPrefabContainer>> PlaceFormationOnGrid(const Formation& records);

  bool PreviewAnimal(const AnimalPrefabContainer& group, const GridElement& tile);
  void ResetPreviews();
  void HighlightMerges(int unitID, int armyID, int rank);
  bool AnimalHasMerges(int unitID, int rank) const;
  void RemoveMergeHighlights();

  void RemoveAnimal(const GridElement& tile);
  void RemoveAllAnimals();
  void RemoveAllButOneAnimalsFromGrid();
  // Frees every tile without touching the groups, which the pool may have reused by now.
  void ForgetAnimals();

 private:
  static Vec3 PlacementPosition(const Tiles& tiles);
  void Occupy(AnimalPrefabContainer& group, Vec2i anchor, Vec2i pivot, bool addToFormation);

  // Row after row.
  Tiles gridSerialized_;
  int rowOffset_ = 0, rows_ = 0;
  Tiles currentlyPreviewingTiles_;
};

}  // namespace game
