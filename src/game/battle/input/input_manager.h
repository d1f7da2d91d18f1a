// Turns touches into game actions: the menu's idle chest, dragging units in set-up, and the battle camera.
#pragma once

#include <limits>
#include <optional>

#include "engine/scene/input.h"
#include "game/prelude.h"

namespace game {

class AnimalInfoPreviewOnScreen;
class AnimalPrefabContainer;
class GridElement;
class UI_AnimalTile;
class UI_BattlefieldSetUp;

NAMED_ENUM(InputStates, MainMenu, BattlefieldSetUp, BattlefieldCombat, EOR)

class InputManager : public Component {
 public:
  // Least seconds between two tile ray casts while a finger moves.
  float inputRaycastInterval = 0.01f;
  // The tile under the finger over the barracks, and the label over a held unit.
  Template cursorTilePrefab, infoPrefab;
  // Canvas units.
  float infoHeightOffset = 0;
  // Pixels that a finger travels for each step of a pan.
  float movementThreshold = 10;

  // The group being held, or offered for sale.
  Ref<AnimalPrefabContainer> currentAnimal;
  // The set-up screen's widgets keep these up to date.
  bool cursorOverBarracks = false, cursorOverTile = false, cursorOverSell = false;

  void Update() override;

  InputStates CurrentState() const { return currentState_; }
  void ChangeState(InputStates state);
  void SetInputLocked(bool locked);

  bool HasAnimal() const { return static_cast<bool>(currentAnimal); }
  // A unit offered for sale from the grid has left the formation, yet is not in the barracks until the answer.
  bool SellingFromGrid() const { return offeredForSale_ && sellingFromGrid_; }
  Ref<AnimalPrefabContainer> SellingAnimal() const { return currentAnimal; }
  // `panel` is the barracks list, in which the cursor tile moves.
  void AttachToCursorBarracks(int unitID, int rank, int armyID, RectTransform& panel);
  // Readies the cursor tile for the held unit, if there is one.
  void CheckForAnimalTile(RectTransform& panel);
  // Puts a held unit back where it came from.
  void CancelDrag();

  Routine ShowMergingFTUE(Ref<AnimalPrefabContainer> held, Ref<AnimalPrefabContainer> target, bool fromGrid);

 private:
  static UI_BattlefieldSetUp& SetUpScreen();
  static Camera& GameCamera();

  void RegisterInput();
  void GetInput();
  void CameraControl();
  void RotatePreRoundCamera();
  // How far the pointer has dragged a toy preview since the last frame, while the button stays down.
  static std::optional<Vec2> PreviewSpin();

  void UpdateAttachedPositions();
  void MoveHeldGroup();
  void MoveCursorTile();
  void ShowHeldAsTile(bool asTile);
  void ShowInfo();
  void PlaceInfo();

  void HandlePreroundInput();
  void HandleFingerDown(SceneObject& hit);
  void AttachToCursorAnimal(AnimalPrefabContainer& group);
  void HandleTileCheck(const SceneObject& hit);
  void HandleFingerUp();
  void EndDrag();
  void HandleOverGround();
  void HandleCursorOverBarracks();
  bool TryMergeIntoTile();
  void OfferSale();
  void Sell();
  void CancelSale();
  void LiftFromGrid();
  bool PlaceOnSelectedTile();
  bool MergeIntoSelectedTile();
  void HandleNoValidSelection();
  void ReturnHeld(bool fromGrid);
  void MergeAnimals(AnimalPrefabContainer& held, AnimalPrefabContainer& target, bool fromGrid);

  InputStates currentState_ = InputStates::MainMenu;
  double lastRaycast_ = -std::numeric_limits<double>::infinity();
  Ref<GridElement> selectedTile_;
  Ref<AnimalInfoPreviewOnScreen> animalPreviewInfo_;
  Ref<UI_AnimalTile> currentAnimalTile_;
  // What is left of the wheel's notches, which are fed to the camera as a short pinch.
  float pendingZoom_ = 0;
  Vec2 touchStartPos_{0};
  bool fromGrid_ = false, offeredForSale_ = false, sellingFromGrid_ = false, adjustingCamera_ = false;
  bool inputLocked_ = false;
};

}  // namespace game
