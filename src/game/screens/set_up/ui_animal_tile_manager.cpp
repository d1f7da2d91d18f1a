// Filling the barracks, pooling its tiles, and telling the input where the pointer is.
#include "game/screens/set_up/ui_animal_tile_manager.h"

#include "engine/canvas/scroll_view.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/grid/fight_area.h"
#include "game/battle/input/input_manager.h"
#include "game/core/async/coroutine_extensions.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/screens/set_up/ui_animal_tile.h"

namespace game {
namespace {

// Fills the barracks with a tile for each army unit that is not on the field, and reuses tiles
// from a pool. animalTiles_ lists the tiles that stand for units in the barracks. A lifted tile
// leaves that list and waits in tileToDisable_, until RemoveTileToDisable hides it or UndoRemoval
// puts it back. The list and the sell button also set flags on the input manager that say what the
// pointer is over.
std::vector<UnitContainer> SortByRank(std::vector<UnitContainer> units) {
  std::ranges::stable_sort(units, {}, &UnitContainer::unitRank);
  return units;
}

}  // namespace

void UI_AnimalTileManager::OnCreate() {
  // The first manager stays the instance, and a later one destroys its own object.
  if (instance) return Owner().Destroy();
  instance = this;
}

// A lifted tile is off the list but may yet come back, so the notice waits until it is settled.
void UI_AnimalTileManager::LateUpdate() { emptyNotice->SetActive(animalTiles_.empty() && !tileToDisable_); }

void UI_AnimalTileManager::UpdateTiles() {
  // All tiles are hidden first, because GetTileIndex takes an inactive tile as free. Otherwise
  // each refill would make the pool grow.
  for (const auto& tile : tilePool_) tile->Owner().SetActive(false);
  animalTiles_.clear();
  const ArmyManager& army = MasterManager::ArmyManager();
  for (const int unitID : army.GetAllAnimalIDsInArmy()) {
    for (const UnitContainer& unit : SortByRank(army.GetUnits(unitID))) {
      if (!unit.onField) AddToAnimalTiles(unitID, unit.armyID, unit.unitRank);
    }
  }
  // Each tile looked for a twin when it was added, so the first of a pair found none. This second
  // pass runs with the list complete and corrects its notifier.
  RefreshTiles();
}

void UI_AnimalTileManager::RefreshTiles() {
  if (!instance) return;
  for (const auto& tile : instance->animalTiles_) tile->Refresh();
}

std::size_t UI_AnimalTileManager::GetTileIndex() {
  const auto hidden = std::ranges::find_if(tilePool_, [](const auto& tile) { return !tile->Owner().ActiveSelf(); });
  // The index is worked out before the pool grows, since adding to the vector invalidates the
  // iterator. With 20 tiles all in use it is 20, which is the first of the new tiles.
  const auto index = static_cast<std::size_t>(hidden - tilePool_.begin());
  if (hidden == tilePool_.end()) IncreasePoolSize();
  return index;
}

void UI_AnimalTileManager::IncreasePoolSize() {
  for (int i = 0; i < tilePoolBufferSize; ++i) {
    SceneObject& object = Instantiate(tilePrefab, tileParent);
    object.SetActive(false);
    tilePool_.push_back(object.Get<UI_AnimalTile>());
  }
}

void UI_AnimalTileManager::AddToAnimalTiles(UI_AnimalTile& tile) { animalTiles_.emplace_back(tile); }

void UI_AnimalTileManager::AddToAnimalTiles(int id, int index, int rank) {
  UI_AnimalTile& tile = *tilePool_.at(GetTileIndex());
  tile.Owner().SetActive(true);
  // Moves the tile behind the others, so tiles appear in the order in which they are added.
  tile.Owner().SetSiblingIndex(static_cast<int>(tilePool_.size()));
  tile.Initialise(id, rank, index, this);
  AddToAnimalTiles(tile);
}

void UI_AnimalTileManager::RemoveFromAnimalTiles(const UI_AnimalTile& tile) { std::erase(animalTiles_, &tile); }

// The order here is id, index, rank, while IsTile takes id, rank, index. All are ints, so the
// compiler won't notice a swap.
void UI_AnimalTileManager::RemoveFromAnimalTiles(int id, int index, int rank) {
  std::erase_if(animalTiles_, [=](const auto& tile) { return tile->IsTile(id, rank, index); });
}

void UI_AnimalTileManager::ShowMergeableTiles(int animalID, int animalRank) {
  for (const auto& tile : animalTiles_) {
    if (tile->CheckForMergeable(animalID, animalRank)) tile->ShowMergeableAnim();
  }
}

bool UI_AnimalTileManager::CheckForMergeableTiles(const UI_AnimalTile& target) const {
  const int id = target.CurrentAnimalID(), rank = target.CurrentAnimalRank();
  // The tile itself is left out, as it would always match. A twin may also stand on the field, and
  // a unit at the top rank has nothing to merge into.
  const auto isTwin = [&](const auto& tile) { return tile != &target && tile->CheckForMergeable(id, rank); };
  return rank != Global::maxRank &&
         (std::ranges::any_of(animalTiles_, isTwin) || FightArea::instance->AnimalCanMerge(id, rank));
}

void UI_AnimalTileManager::RemoveTileToDisable() {
  // The field is emptied before the tile is hidden, so the tile's OnDisable finds nothing left to
  // clear.
  if (const auto lifted = std::exchange(tileToDisable_, nullptr)) lifted->Owner().SetActive(false);
  EnableScrollView();
}

// Returns false when no tile was lifted, though scrolling is turned on either way. The tile is
// listed again before Refresh, which returns it from its lifted look to idle.
bool UI_AnimalTileManager::UndoRemoval() {
  EnableScrollView();
  const auto lifted = std::exchange(tileToDisable_, nullptr);
  if (!lifted) return false;
  AddToAnimalTiles(*lifted);
  lifted->Refresh();
  return true;
}

void UI_AnimalTileManager::EnableScrollView() { scrollRect->SetEnabled(true); }

void UI_AnimalTileManager::DisableScrollView() { scrollRect->SetEnabled(false); }

void UI_AnimalTileManager::OnPointerEnter(const PointerEvent&) {
  MasterManager::InputManager().CheckForAnimalTile(RectTransform::Of(*this));
  MasterManager::InputManager().cursorOverBarracks = true;
}

// The pointer leaves only on the frame after its release, so a drop still counts as over the list.
void UI_AnimalTileManager::OnPointerExit(const PointerEvent&) {
  MasterManager::InputManager().cursorOverBarracks = false;
}

void UI_AnimalTileManager::OnDisable() {
  // A list that is hidden under the pointer may get no exit event, so the flag is cleared here
  // too.
  if (!MasterManager::Quitting()) MasterManager::InputManager().cursorOverBarracks = false;
}

void UI_SellButton::OnPointerEnter(const PointerEvent&) {
  // Cancels a pending exit, which would otherwise clear the hover one frame after the pointer came
  // back.
  leaving_.Stop();
  SetHovered(true);
}

// The zone lets go one frame late, so that a drop in the frame the pointer slips off it still sells.
void UI_SellButton::OnPointerExit(const PointerEvent&) {
  leaving_ = CoroutineExtensions::NextFrame(*this, [this] { SetHovered(false); });
}

void UI_SellButton::OnDisable() {
  if (!MasterManager::Quitting()) SetHovered(false);
}

// The highlight and the input flag change together, so the button is lit exactly when a drop
// counts as over it.
void UI_SellButton::SetHovered(bool hovered) {
  highlight->SetActive(hovered);
  MasterManager::InputManager().cursorOverSell = hovered;
}

}  // namespace game
