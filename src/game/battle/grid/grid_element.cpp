// A tile's looks, and what it passes on to its grid.
#include "game/battle/grid/grid_element.h"

#include "game/battle/grid/grid_manager.h"

namespace game {

// Shows a tile as empty or previewing and hands placement, preview and removal to its grid, which
// knows the other tiles a unit covers.
void GridElement::SetState(TileState state) {
  currentState_ = state;
  if (!defaultLook || state == TileState::Filled) return;
  defaultLook->SetActive(state == TileState::Empty);
  selectedLook->SetActive(state == TileState::Previewing);
}

bool GridElement::PlaceAnimal(AnimalPrefabContainer& group, bool preview) {
  // A filled tile refuses before the grid is asked, even for a preview.
  return !Filled() && owner->PlaceAnimal(group, *this, preview);
}

bool GridElement::PreviewAnimal(const AnimalPrefabContainer& group) { return owner->PreviewAnimal(group, *this); }

void GridElement::StopPreviewing() { owner->ResetPreviews(); }

void GridElement::RemoveAnimal() { owner->RemoveAnimal(*this); }

}  // namespace game
