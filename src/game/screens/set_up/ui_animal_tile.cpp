// A barracks tile's looks, and how it tells a tap from a hold from a scroll.
#include "game/screens/set_up/ui_animal_tile.h"

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/art/sound_names.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/grid/fight_area.h"
#include "game/battle/input/input_manager.h"
#include "game/core/device/haptics.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/screens/set_up/ui_animal_tile_manager.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/ui/global_icons.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/stars_container.h"

namespace game {

// Shows one unit as a tile and tells apart the presses on it. A press arms clicked_, and Update
// disarms it if the pointer is released or strays too far, or calls Lift once the hold is long
// enough. A click that finds clicked_ still set places the unit on the field. The tile reports
// hovering and lifting to its manager and the input manager, while a tile without a manager only
// shows its picture.
void UI_AnimalTile::Initialise(int id, int rank, int index, const Ref<UI_AnimalTileManager>& parent) {
  tileManager_ = parent;
  id_ = id;
  rank_ = rank;
  index_ = index;
  const AnimalsContainer& catalogue = MasterManager::AnimalsContainer();
  portrait->texture = catalogue.GetAnimalPortrait(id, rank);
  nameLabel->SetNewLocID(catalogue.GetAnimalName(id));
  background->sprite = Global::globalIcons().rarityCardBackgrounds[catalogue.GetAnimalRarity(id)];
  ShowIdle();
  UpdateStars();
  UpdateMergeableNotifier();
}

void UI_AnimalTile::ShowIdle() {
  // Picture tiles have no animator. "Inactive" has to be cleared before the idle state plays, as
  // it is what sends the animator to "Lifted".
  if (!animator) return;
  animator->SetBool("Inactive", false);
  animator->Play("OnIdle");
}

void UI_AnimalTile::UpdateStars() { stars->UpdateStars(rank_); }

void UI_AnimalTile::UpdateMergeableNotifier() {
  if (mergeNotifier && tileManager_) mergeNotifier->SetActive(tileManager_->CheckForMergeableTiles(*this));
}

void UI_AnimalTile::UpdateRank(int newRank) {
  Audio::Play(UpgradeSound(newRank));
  PlayMerge();
  // The new rank has to be stored before the portrait, stars and notifier are updated, since all
  // three read rank_.
  rank_ = newRank;
  portrait->texture = MasterManager::AnimalsContainer().GetAnimalPortrait(id_, rank_);
  UpdateStars();
  UpdateMergeableNotifier();
}

void UI_AnimalTile::Refresh() {
  UpdateMergeableNotifier();
  // Playing the idle state would cut off a running merge, so such a tile is left alone until
  // EndMerging clears the flag.
  if (!isMerging_) ShowIdle();
}

void UI_AnimalTile::ShowMergeableAnim() {
  // This cuts the merge animation short of the event that ends it.
  isMerging_ = false;
  animator->Play("MergingHighlight");
}

void UI_AnimalTile::PlayMerge() {
  animator->Play("Merging");
  isMerging_ = true;
}

void UI_AnimalTile::OnPointerDown(const PointerEvent& event) {
  // Without a manager the press is never armed, so Update can't reach Lift, which uses the manager
  // unchecked.
  clicked_ = static_cast<bool>(tileManager_);
  dragCount_ = 0;
  startPoint_ = event.position;
}

void UI_AnimalTile::Update() {
  if (!clicked_) return;
  // dragCount_ holds seconds, not a count. At 0.016 seconds a frame, the default dragTime of 0.15
  // is reached on the tenth frame.
  dragCount_ += Time::Delta();
  if (!Input::PointerHeld() || glm::distance(Input::PointerPosition(), startPoint_) > dragBreakDistance) {
    clicked_ = false;
  } else if (dragCount_ >= dragTime) {
    Lift();
  }
}

void UI_AnimalTile::Lift() {
  InputManager& input = MasterManager::InputManager();
  input.AttachToCursorBarracks(id_, rank_, index_, RectTransform::Of(*tileManager_));
  if (rankText) rankText->text = std::to_string(rank_);
  animator->SetBool("Inactive", true);
  Haptics::Play(HapticTypes::Selection);
  // The tile leaves the list before ShowMergeableTiles runs, or it would be highlighted as its own
  // twin. It stays active while held, and the manager later hides it or puts it back.
  tileManager_->RemoveFromAnimalTiles(*this);
  tileManager_->SetTileToDisable(this);
  tileManager_->ShowMergeableTiles(id_, rank_);
  clicked_ = isMerging_ = input.cursorOverTile = false;
  tileManager_->SetTileOver(nullptr);
  tileManager_->DisableScrollView();
}

void UI_AnimalTile::PlaceAnimal() {
  // Taking the flag lets one press place at most one unit, and a press that became a scroll or a
  // lift places none. If the grid refuses the unit, the tile stays where it is.
  if (!std::exchange(clicked_, false) || !FightArea::instance->PlaceAnimalOnPlayerGrid(id_, rank_, index_, false)) {
    return;
  }
  UI_BattlefieldSetUp& setUp = *MasterManager::UIManager().battleFieldSetup;
  // The scroll position is saved before the tile disappears and restored once it is off the list.
  setUp.SaveScrollRectValue();
  Owner().SetActive(false);
  Audio::Play("UI_In");
  Audio::Play("UI_PlaceAnimal");
  Haptics::Play(HapticTypes::Selection);
  tileManager_->RemoveFromAnimalTiles(*this);
  setUp.RestoreScrollRectValue();
}

void UI_AnimalTile::OnPointerEnter(const PointerEvent&) {
  if (isMerging_ || !tileManager_) return;
  MasterManager::InputManager().cursorOverTile = true;
  tileManager_->SetTileOver(this);
  Haptics::Play(HapticTypes::Selection);
}

void UI_AnimalTile::OnPointerExit(const PointerEvent&) {
  if (!tileManager_) return;
  // While a unit is held, the list must not scroll, even as the pointer leaves tiles.
  if (!tileManager_->TileToDisable()) tileManager_->EnableScrollView();
  clicked_ = false;
  ForgetHover();
}

void UI_AnimalTile::ForgetHover() {
  // Another tile may have taken over the hover already, and its claim must not be wiped.
  if (tileManager_->TileOver() != this) return;
  tileManager_->SetTileOver(nullptr);
  if (!MasterManager::Quitting()) MasterManager::InputManager().cursorOverTile = false;
}

void UI_AnimalTile::OnDisable() {
  // Tiles are pooled, so a press or merge cut short by hiding must not carry over to the next unit
  // shown here.
  clicked_ = isMerging_ = false;
  if (!tileManager_) return;
  ForgetHover();
  if (tileManager_->TileToDisable() == this) tileManager_->SetTileToDisable(nullptr);
}

void AnimalInfoPreviewOnScreen::UpdateInfo(int animalID, int rank) {
  name->SetNewLocID(MasterManager::AnimalsContainer().GetAnimalName(animalID));
  stars->UpdateStars(rank);
}

}  // namespace game
