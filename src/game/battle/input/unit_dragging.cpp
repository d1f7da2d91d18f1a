// Dragging a unit in set-up: picking it up, carrying it, and what each kind of drop does.
#include "engine/canvas/pointer.h"
#include "engine/canvas/rect_transform.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/art/sound_names.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/camera/battlefield_camera.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/figures/animal.h"
#include "game/battle/figures/animal_pool.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/flow/battle_manager.h"
#include "game/battle/grid/fight_area.h"
#include "game/battle/grid/grid_manager.h"
#include "game/battle/input/input_manager.h"
#include "game/core/device/haptics.h"
#include "game/core/ftue_manager.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/screens/cards/ui_toy_preview.h"
#include "game/screens/hud/flyout_manager.h"
#include "game/screens/hud/flyouts.h"
#include "game/screens/set_up/ui_animal_tile.h"
#include "game/screens/set_up/ui_animal_tile_manager.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/ui/global_icons.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

// While one of these is open, HandlePreroundInput cancels the drag and takes no touches.
constexpr std::array kPanelsOverTheGrid{PanelID::NewAnimalUnlock, PanelID::NewCard, PanelID::MergeFtue,
                                        PanelID::FutureChallenges, PanelID::LuckyBoost};
// How far into the merge presentation's zoom the two units join.
constexpr float kMergeFtueJoinTime = 2.4f;

// Called once a unit has been placed, merged or sold, so that its barracks tile is not brought
// back. Does nothing when there is no barracks.
void DropLiftedTile() {
  if (const auto& barracks = UI_AnimalTileManager::instance) barracks->RemoveTileToDisable();
}

void ReturnToBarracks(AnimalPrefabContainer& group) {
  group.Owner().SetActive(false);
  UI_AnimalTileManager& barracks = *UI_AnimalTileManager::instance;
  // A new tile is added only when there was no removal to undo, as for a unit from the grid. Doing
  // both would list the unit twice.
  if (!barracks.UndoRemoval()) barracks.AddToAnimalTiles(group.ID(), group.ArmyID(), group.Rank());
}

}  // namespace

void InputManager::HandlePreroundInput() {
  // A camera turn keeps its touch to itself, and a unit offered for sale waits for the popup's
  // answer.
  if (adjustingCamera_ || offeredForSale_) return;
  const auto touch = Input::CurrentTouch();
  if (PopupManager::PopupActive() || std::ranges::any_of(kPanelsOverTheGrid, PanelManager::IsPanelEnabled)) {
    // The drag is cancelled rather than paused, since the release may go to whatever covers the
    // grid and would leave the unit hanging.
    return CancelDrag();
  }
  if (PanelManager::IsPanelEnabled(PanelID::ToyPreview)) {
    if (const auto spin = PreviewSpin()) MasterManager::UIManager().toyPreview->TwistToyPreview(*spin);
    return;
  }
  if (!touch || (SetUpScreen().ftueActive() && !SetUpScreen().SeenBuyingFTUE())) return;
  // A release is handled before the interval and the ray cast, so it counts even when it follows a
  // cast closely or points at nothing.
  if (touch->phase == TouchPhase::Ended) return HandleFingerUp();

  const bool began = touch->phase == TouchPhase::Began && !Pointer::IsOverInterface(touch->position);
  // With an interval of 0.01, frames of 16 ms each cast a ray, while at 8 ms only every second one
  // does. A press is never held back. A move isn't tested against the interface, because a held
  // unit may be dragged out from over it.
  const bool moved = touch->phase == TouchPhase::Moved && Time::Now() - lastRaycast_ > inputRaycastInterval;
  if (!began && !moved) return;
  lastRaycast_ = Time::Now();
  const LayerMask floor = MaskOf(Global::GridsLayer, Global::GroundLayer);
  // While a unit is held, objects on the default layer are left out so that they can't hide the
  // tile beneath them.
  const auto hit = Physics::Raycast(GameCamera().ScreenPointToRay(touch->position),
                                    HasAnimal() ? floor : floor | MaskOf(Global::DefaultLayer));
  if (!hit) return;
  if (began) {
    HandleFingerDown(*hit->object);
  } else if (HasAnimal()) {
    HandleTileCheck(*hit->object);
  }
}

// Picking up.

void InputManager::HandleFingerDown(SceneObject& hit) {
  if (hit.tag != "Animal" || HasAnimal()) return;
  // The object that was hit may be a part of the figure, so the group is looked for among its
  // parents. The opponent's units can't be picked up.
  const auto group = hit.GetInParents<AnimalPrefabContainer>();
  if (!group || !group->IsPlayer()) return;

  Haptics::Play(HapticTypes::Selection);
  AttachToCursorAnimal(*group);
  group->PickupAnimal();
  // Tells ReturnHeld and the drop handlers where the unit came from. LiftFromGrid waits for the
  // drop, so the army's formation still lists the unit while it is carried.
  fromGrid_ = true;
  FightArea::instance->PreviewMerges(group->ID(), group->ArmyID(), group->Rank());
  SetUpScreen().CheckForMergeableCards(*group);
  Audio::Play("UI_In");
}

void InputManager::AttachToCursorAnimal(AnimalPrefabContainer& group) {
  currentAnimal = group;
  ShowInfo();
  // The last unit can't be sold. HandleFingerUp likewise refuses to let it go to the barracks.
  if (!MasterManager::BattleManager().FinalAnimal()) SetUpScreen().ToggleSellButton(true);
  if (const auto& barracks = UI_AnimalTileManager::instance) CheckForAnimalTile(RectTransform::Of(*barracks));
  // A value left from an earlier drag would turn the figure into a tile at once.
  cursorOverBarracks = false;
}

void InputManager::AttachToCursorBarracks(int unitID, int rank, int armyID, RectTransform& panel) {
  // Returns a unit still held before its reference is overwritten. Ending that drag also clears
  // fromGrid_, which has to be false for a unit from the barracks.
  CancelDrag();
  currentAnimal = AnimalPool::Instance().GetAnimalFromPool(unitID);
  currentAnimal->Reset(true, rank, armyID);
  currentAnimal->Owner().SetRotation(FightArea::instance->playerGrid->Owner().Rotation());
  // The cursor tile and the label must both exist before ShowHeldAsTile and MoveCursorTile use
  // them.
  CheckForAnimalTile(panel);
  ShowInfo();
  FightArea::instance->PreviewMerges(unitID, armyID, rank);
  ShowHeldAsTile(true);
  MoveCursorTile();
  SetUpScreen().ToggleSellButton(true);
}

void InputManager::CheckForAnimalTile(RectTransform& panel) {
  if (!HasAnimal()) return;
  // Created once and reused for later units. It starts hidden, since only ShowHeldAsTile decides
  // when it is seen.
  if (!currentAnimalTile_) {
    currentAnimalTile_ = Instantiate(cursorTilePrefab, panel.Owner()).Get<UI_AnimalTile>();
    currentAnimalTile_->Owner().SetActive(false);
  }
  currentAnimalTile_->Initialise(currentAnimal->ID(), currentAnimal->Rank(), currentAnimal->ArmyID());
}

void InputManager::ShowInfo() {
  if (!animalPreviewInfo_) {
    animalPreviewInfo_ =
        Instantiate(infoPrefab, FlyoutManager::instance->flyoutParent).Get<AnimalInfoPreviewOnScreen>();
  }
  animalPreviewInfo_->Owner().SetActive(true);
  animalPreviewInfo_->UpdateInfo(currentAnimal->ID(), currentAnimal->Rank());
  PlaceInfo();
}

// Carrying: a figure over the field, a tile over the barracks.

void InputManager::UpdateAttachedPositions() {
  if (!HasAnimal() || offeredForSale_) return;
  // MoveHeldGroup takes the figure's height from this script, so without one the drag ends here.
  if (!currentAnimal->GetAnimalScript()) {
    Log::Info("[InputManager] currentAnimal '{}' does not have an animal script attached", currentAnimal->Owner().name);
    return EndDrag();
  }
  // With no cursor tile there is nothing to show or move over the barracks, so the figure stays in
  // view.
  if (!currentAnimalTile_) cursorOverBarracks = false;
  ShowHeldAsTile(cursorOverBarracks);
  if (cursorOverBarracks) {
    MoveCursorTile();
  } else {
    MoveHeldGroup();
  }
}

// Shows either the figure with its label or the cursor tile. The tile may be missing when there
// was no barracks at the pick-up.
void InputManager::ShowHeldAsTile(bool asTile) {
  currentAnimal->Owner().SetActive(!asTile);
  animalPreviewInfo_->Owner().SetActive(!asTile);
  if (currentAnimalTile_) currentAnimalTile_->Owner().SetActive(asTile);
}

void InputManager::MoveHeldGroup() {
  const Ray ray = GameCamera().ScreenPointToRay(Input::PointerPosition());
  // Off the grid layer the figure stays at its last spot. On it, a hit at height 0 with an extent
  // of 1.5 puts the figure at 1.5, and the label is placed afterwards because it reads the new
  // position.
  if (const auto hit = Physics::Raycast(ray, MaskOf(Global::GridsLayer))) {
    currentAnimal->Owner().SetPosition(hit->point + kUp * currentAnimal->GetAnimalScript()->AnimalExtents().y);
    PlaceInfo();
  }
}

void InputManager::MoveCursorTile() {
  RectTransform::Of(*currentAnimalTile_).SetScreenPosition(Input::PointerPosition());
}

void InputManager::PlaceInfo() {
  RectTransform::Of(*animalPreviewInfo_).anchoredPosition =
      UI_RectTransformAccessor::CanvasPlacement(currentAnimal->Owner().Position()) + Vec2(0, infoHeightOffset);
}

void InputManager::HandleTileCheck(const SceneObject& hit) {
  const Ref<GridElement> tile = hit.tag == "Tile" ? hit.Get<GridElement>() : nullptr;
  if (tile && tile->owner->isPlayers) {
    // The exchange returns the previous tile, so the preview is made only when the finger reaches
    // another tile, not on each cast over the same one.
    if (std::exchange(selectedTile_, tile) != tile) tile->PreviewAnimal(*currentAnimal);
  } else if (selectedTile_) {
    // Away from the player's tiles the selection is dropped, so a release there sends the unit
    // back.
    std::exchange(selectedTile_, nullptr)->StopPreviewing();
  }
}

// Dropping.

void InputManager::HandleFingerUp() {
  if (!HasAnimal()) return;
  // The last unit on the grid fails this test and goes to the final branch, which puts it back on
  // its tiles. So does a unit released over a tile that it already occupies.
  if (cursorOverBarracks && !(fromGrid_ && MasterManager::BattleManager().FinalAnimal())) {
    HandleCursorOverBarracks();
  } else if (!cursorOverBarracks && selectedTile_ && selectedTile_->currentAnimal != currentAnimal) {
    HandleOverGround();
  } else {
    ReturnHeld(fromGrid_);
  }
  // Comes last because it clears fromGrid_ and selectedTile_, which the handlers above read.
  EndDrag();
}

void InputManager::CancelDrag() {
  if (!HasAnimal() || offeredForSale_) return;
  ReturnHeld(fromGrid_);
  EndDrag();
}

void InputManager::EndDrag() {
  UI_AnimalTileManager::RefreshTiles();
  SetUpScreen().UpdateBarracksCount();
  SetUpScreen().ToggleSellButton(false);
  FightArea::instance->StopPreviewingMerges();
  if (selectedTile_) std::exchange(selectedTile_, nullptr)->StopPreviewing();
  fromGrid_ = false;
  // A unit offered for sale stays referenced for Sell and CancelSale. A sale therefore passes
  // through here twice: at the drop, and again after the answer with the offer cleared.
  if (!offeredForSale_) currentAnimal = nullptr;
  animalPreviewInfo_->Owner().SetActive(false);
  if (currentAnimalTile_) currentAnimalTile_->Owner().SetActive(false);
}

// Takes the unit out of the formation, off its tiles and out of the battle's list. A failed drop
// or a declined sale comes here a second time through HandleNoValidSelection, so all three calls
// must accept a unit that is already out.
void InputManager::LiftFromGrid() {
  MasterManager::ArmyManager().RemoveFromFormation(*currentAnimal);
  currentAnimal->RemoveFromGrid(false);
  MasterManager::BattleManager().RemoveFromCurrentAnimals(currentAnimal->GetAnimals(), true);
}

void InputManager::ReturnHeld(bool fromGrid) {
  if (fromGrid) {
    HandleNoValidSelection();
  } else {
    ReturnToBarracks(*currentAnimal);
  }
}

void InputManager::HandleNoValidSelection() {
  // The figure may have been hidden by the cursor tile or by a drop on the barracks.
  currentAnimal->Owner().SetActive(true);
  Audio::Play("UI_PlaceAnimal");
  LiftFromGrid();
  // Relies on the group still knowing its old anchor and pivot after LiftFromGrid.
  FightArea::instance->PlaceAnimalOnPlayerGrid(*currentAnimal, currentAnimal->anchorTile, currentAnimal->pivotTile);
  Haptics::Play(HapticTypes::Failure);
}

void InputManager::HandleOverGround() {
  if (fromGrid_) {
    Audio::Play("UI_PlaceAnimal");
    // Lifted before placing, so that its own old tiles don't stand in the way: a unit two tiles
    // wide that moves by one column overlaps one of them.
    LiftFromGrid();
  }
  // A merge is tried only when the placement was refused. If both fail, the unit goes back to
  // where it came from.
  if (PlaceOnSelectedTile() || MergeIntoSelectedTile()) return;
  ReturnHeld(fromGrid_);
  // For a unit from the grid, HandleNoValidSelection has already played this.
  if (!fromGrid_) Haptics::Play(HapticTypes::Failure);
}

bool InputManager::PlaceOnSelectedTile() {
  // On a refusal nothing else has happened yet, so the caller can go on to try a merge.
  if (!selectedTile_->PlaceAnimal(*currentAnimal)) return false;
  Audio::Play("UI_PlaceAnimal");
  DropLiftedTile();
  MasterManager::BattleManager().AddToNerf(DamageNerfType::Moving);
  AnalyticsManager::SendEventOld(fromGrid_ ? "animalMoved" : "animalPlaced");
  Haptics::Play(HapticTypes::Selection);
  return true;
}

bool InputManager::MergeIntoSelectedTile() {
  const auto target = selectedTile_->currentAnimal;
  // The target may be none, when the footprint did not fit although the tile itself is empty. Both
  // must be the same kind of unit, and ArmyManager has the final say on the pair.
  const bool merges =
      MasterManager::LevelManager().CurrentCampaignLevelIndex() >= FightArea::kFirstGridMergeLevel && target &&
      target->ID() == currentAnimal->ID() &&
      MasterManager::ArmyManager().AnimalsCanMerge(target->ID(), target->ArmyID(), currentAnimal->ArmyID());
  if (merges) MergeAnimals(*currentAnimal, *target, fromGrid_);
  return merges;
}

void InputManager::MergeAnimals(AnimalPrefabContainer& held, AnimalPrefabContainer& target, bool fromGrid) {
  // A unit from the grid has no barracks entry to remove.
  if (!fromGrid) UI_AnimalTileManager::instance->RemoveFromAnimalTiles(held.ID(), held.ArmyID(), held.Rank());
  // The target's army ID comes first and the held one second, the same order as in
  // TryMergeIntoTile. The target stays and takes the new rank, while the held figure is only
  // hidden.
  const UnitContainer merged = MasterManager::ArmyManager().MergeAnimals(held.ID(), target.ArmyID(), held.ArmyID());
  // The flag is false while the sound started by ShowMergingFTUE is still playing.
  target.Upgrade(merged.unitRank, !Audio::IsPlaying("UI_FTUEMerge"));
  target.ShowMergePFX();
  DropLiftedTile();
  held.Owner().SetActive(false);

  FlyoutManager::instance->ShowStarsFlyout(target);
  Haptics::Play(HapticTypes::Success);
  MasterManager::BattleManager().AddToNerf(DamageNerfType::Moving);
  SetUpScreen().DismissFTUE();
}

void InputManager::HandleCursorOverBarracks() {
  if (fromGrid_) {
    // Happens even if a sale is then offered, so until the answer the unit is neither on the grid
    // nor in the barracks.
    LiftFromGrid();
    AnalyticsManager::SendEventOld("animalReturned");
  }
  currentAnimal->Owner().SetActive(false);
  // A merge takes precedence over a sale and plays its own haptics.
  if (TryMergeIntoTile()) return;
  if (cursorOverSell) {
    OfferSale();
  } else {
    Audio::Play("UI_PlaceAnimal");
    ReturnToBarracks(*currentAnimal);
  }
  Haptics::Play(HapticTypes::Selection);
}

bool InputManager::TryMergeIntoTile() {
  UI_AnimalTileManager& barracks = *UI_AnimalTileManager::instance;
  ArmyManager& army = MasterManager::ArmyManager();
  const Ref<UI_AnimalTile> tile = barracks.TileOver();
  const int unitID = currentAnimal->ID(), armyID = currentAnimal->ArmyID();
  // The tile from which the unit was lifted is ruled out, or the unit could merge with itself. On
  // a failure nothing has changed, and the caller goes on to the sale or the return.
  if (!cursorOverTile || !tile || tile == barracks.TileToDisable() || tile->CurrentAnimalID() != unitID ||
      !army.AnimalsCanMerge(unitID, tile->CurrentAnimalIndex(), armyID)) {
    return false;
  }
  barracks.RemoveFromAnimalTiles(unitID, armyID, currentAnimal->Rank());
  // The tile under the cursor keeps its index and only its rank changes.
  tile->UpdateRank(army.MergeAnimals(unitID, tile->CurrentAnimalIndex(), armyID).unitRank);
  Haptics::Play(HapticTypes::Success);
  barracks.RemoveTileToDisable();
  return true;
}

// Selling. The unit stays held until the popup is answered.

void InputManager::OfferSale() {
  Audio::Play("UI_In");
  // Set before HandleFingerUp reaches EndDrag, which would otherwise let go of the unit. The
  // origin is copied because EndDrag also resets fromGrid_.
  offeredForSale_ = true;
  sellingFromGrid_ = fromGrid_;
  const CurrencyAndType value =
      MasterManager::AnimalsContainer().GetSellValue(currentAnimal->ID(), currentAnimal->Rank()).value();
  // Texts and callbacks pair up by position: No cancels the sale, Yes sells.
  PopupManager::ShowOrEnqueuePopup(
      {.popupID = PopupIDs::SellConfirmation,
       .titleLocID = LocIDs::Popup_SellAnimal,
       .bodyLocID = LocIDs::Generic_Replacement,
       .subStrings = {value.amount},
       .popupImage = Global::globalIcons().currencyIcons[value.type],
       .buttonTexts = {LocIDs::Confirm_No, LocIDs::Confirm_Yes},
       .buttonCallbacks = {Bind(*this, &InputManager::CancelSale), Bind(*this, &InputManager::Sell)}},
      true);
}

void InputManager::Sell() {
  MasterManager::ArmyManager().SellAnimal(currentAnimal->ID(), currentAnimal->ArmyID());
  DropLiftedTile();
  Audio::Play("UI_In");
  Audio::Play("UI_Reward");
  // Cleared before EndDrag, which only then releases the unit. The figure has been hidden since
  // the drop.
  offeredForSale_ = false;
  EndDrag();
}

void InputManager::CancelSale() {
  // Uses the copied origin, and must run while the unit is still referenced.
  ReturnHeld(sellingFromGrid_);
  offeredForSale_ = false;
  EndDrag();
}

// The references are taken by value because they are needed after the waits, when the caller's own
// variables may be gone.
Routine InputManager::ShowMergingFTUE(Ref<AnimalPrefabContainer> held, Ref<AnimalPrefabContainer> target,
                                      bool fromGrid) {
  PanelManager::DisablePanel(PanelID::BattlefieldSetUp);
  // Locked until the camera is back, so that no touch can move or merge either unit during the
  // waits.
  SetInputLocked(true);
  held->Owner().SetActive(false);
  SetUpScreen().DismissFTUE();
  Audio::Play("UI_FTUEMerge");
  BattlefieldCamera::instance->FocusOnPoint(target->Owner().Position(), FTUEManager::MergeFtueZoomDistance,
                                            FTUEManager::MergeFtueZoomInTime, FTUEManager::MergeFtueShakeAmount);
  co_await WaitSeconds(kMergeFtueJoinTime);

  // Joins the units while the camera is on the target. The hold time starts only after this.
  MergeAnimals(*held, *target, fromGrid);
  co_await WaitSeconds(FTUEManager::MergeFtueHoldTime);

  BattlefieldCamera::instance->ReleaseFocus(FTUEManager::MergeFtueZoomOutTime);
  co_await WaitSeconds(FTUEManager::MergeFtueZoomOutTime);

  SetInputLocked(false);
  PanelManager::EnablePanel(PanelID::BattlefieldSetUp);
}

}  // namespace game
