// One tile of a battle grid.
#pragma once

#include "game/prelude.h"

namespace game {

class AnimalPrefabContainer;
class GridManager;

enum class TileState { Empty, Previewing, Filled };
// North is towards the front.
NAMED_ENUM(GridDirection, North, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest)

class GridElement : public Component {
 public:
  // Column and row.
  Vec2i coord{0, 0};
  // None where the grid ends.
  EnumArray<GridDirection, Ref<GridElement>> neighbours;
  Ref<GridManager> owner;
  // The tile's two looks, of which one is shown. A tile without them is not drawn.
  Ref<SceneObject> defaultLook, selectedLook;
  Ref<AnimalPrefabContainer> currentAnimal;

  Vec2i GridPosition() const { return coord; }
  bool Filled() const { return static_cast<bool>(currentAnimal); }
  TileState State() const { return currentState_; }
  void SetState(TileState state);

  bool PlaceAnimal(AnimalPrefabContainer& group, bool preview = false);
  bool PreviewAnimal(const AnimalPrefabContainer& group);
  void StopPreviewing();
  void RemoveAnimal();

 private:
  TileState currentState_ = TileState::Empty;
};

}  // namespace game
