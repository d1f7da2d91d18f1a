// The barracks: a pooled list of tiles for the owned units that are not on the grid, and its sell zone.
#pragma once

#include <vector>

#include "engine/canvas/pointer.h"
#include "game/prelude.h"

namespace game {

class UI_AnimalTile;

class UI_AnimalTileManager : public Component, public HoverHandler {
 public:
  // None until the barracks has first been opened.
  static inline Ref<UI_AnimalTileManager> instance;

  Template tilePrefab;
  Ref<SceneObject> tileParent;
  // Shown while no tile is.
  Ref<SceneObject> emptyNotice;
  Ref<ScrollView> scrollRect;
  int tilePoolBufferSize = 5;

  void OnCreate() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Rebuilds the list from the army.
  void UpdateTiles();
  static void RefreshTiles();
  // In display order, without the lifted tile.
  const std::vector<Ref<UI_AnimalTile>>& AnimalTiles() const { return animalTiles_; }
  void AddToAnimalTiles(UI_AnimalTile& tile);
  void AddToAnimalTiles(int id, int index, int rank);
  void RemoveFromAnimalTiles(const UI_AnimalTile& tile);
  void RemoveFromAnimalTiles(int id, int index, int rank);

  void ShowMergeableTiles(int animalID, int animalRank);
  bool CheckForMergeableTiles(const UI_AnimalTile& target) const;

  // The tile under the pointer, and the one whose unit is lifted.
  const Ref<UI_AnimalTile>& TileOver() const { return tileOver_; }
  const Ref<UI_AnimalTile>& TileToDisable() const { return tileToDisable_; }
  void SetTileOver(const Ref<UI_AnimalTile>& tile) { tileOver_ = tile; }
  void SetTileToDisable(const Ref<UI_AnimalTile>& tile) { tileToDisable_ = tile; }
  // A lift ends in one of these two: the tile goes for good, or is listed again. False when none was lifted.
  void RemoveTileToDisable();
  bool UndoRemoval();

  void EnableScrollView();
  void DisableScrollView();
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 private:
  // Of a hidden tile; the pool grows when it has none.
  std::size_t GetTileIndex();
  void IncreasePoolSize();

  std::vector<Ref<UI_AnimalTile>> tilePool_, animalTiles_;
  Ref<UI_AnimalTile> tileOver_, tileToDisable_;
};

class UI_SellButton : public Component, public HoverHandler {
 public:
  Ref<SceneObject> highlight;

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnDisable() override;

 private:
  void SetHovered(bool hovered);

  RoutineHandle leaving_;
};

}  // namespace game
