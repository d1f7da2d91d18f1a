// The input's modes, and everything in them but dragging units.
#include "game/battle/input/input_manager.h"

#include "engine/canvas/pointer.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/battle/camera/battlefield_camera.h"
#include "game/core/master_manager.h"
#include "game/progression/areas/area_manager.h"
#include "game/screens/collection/ui_animal_info_panel.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

// One notch of the wheel counts as a pinch of 600 pixels, of which this share is made each frame.
constexpr float kZoomPerNotch = 6, kZoomSharePerFrame = 0.2f, kSmallestZoom = 0.01f;

}  // namespace

UI_BattlefieldSetUp& InputManager::SetUpScreen() { return *MasterManager::UIManager().battleFieldSetup; }

Camera& InputManager::GameCamera() { return *MasterManager::AreaManager().GetCamera(MenuAreas::GameArea); }

// Nothing runs while input is locked, not even the carrying of a held unit or the leftover zoom.
// Before MasterManager is ready the handlers would have no screens or cameras to reach.
void InputManager::Update() {
  if (!inputLocked_ && MasterManager::Initialized()) RegisterInput();
}

void InputManager::RegisterInput() {
  switch (currentState_) {
    case InputStates::MainMenu:
      GetInput();
      break;
    case InputStates::BattlefieldSetUp:
      // The order matters. A held unit is moved and its barracks flag settled before a release is
      // judged, and the camera comes last so that a press which has just picked up a unit doesn't
      // also start a turn.
      UpdateAttachedPositions();
      HandlePreroundInput();
      RotatePreRoundCamera();
      break;
    case InputStates::BattlefieldCombat:
      CameraControl();
      break;
    case InputStates::EOR:
      break;
  }
}

// Clears a turn or zoom left over from the previous state, so that neither carries on in the next
// one.
void InputManager::ChangeState(InputStates state) {
  currentState_ = state;
  adjustingCamera_ = false;
  pendingZoom_ = 0;
  if (state == InputStates::BattlefieldCombat) {
    BattlefieldCamera::instance->ResetZoom();
    BattlefieldCamera::instance->LerpToBattlefieldPosition();
  } else if (state == InputStates::BattlefieldSetUp) {
    BattlefieldCamera::instance->ResetZoom();
    BattlefieldCamera::instance->SetToStartPos();
  }
}

void InputManager::SetInputLocked(bool locked) {
  inputLocked_ = locked;
  // The finger may lift while Update is skipped, so the turn ends here instead of resuming after
  // the unlock.
  if (locked) adjustingCamera_ = false;
}

void InputManager::GetInput() {
  // A press belongs to what lay topmost where it began: any graphic there takes it, a sheet's backdrop or a dimmer as
  // much as a button, and a press still held once what covered the chest has gone stays not the chest's.
  const auto touch = Input::CurrentTouch();
  const bool touchesMenu = touch && touch->phase == TouchPhase::Began &&
                           PanelManager::IsPanelEnabled(PanelID::MainMenu) &&
                           !PanelManager::IsCovered(PanelID::MainMenu) && !PopupManager::PopupShowing() &&
                           !Pointer::IsOverInterface(touch->position);
  if (touchesMenu) {
    const auto hit =
        Physics::Raycast(MasterManager::AreaManager().GetCamera(MenuAreas::Menu)->ScreenPointToRay(touch->position));
    if (hit && hit->object->tag == "IdleChest") PanelManager::EnablePanel(PanelID::IdleRewards);
  }
  if (PanelManager::IsPanelEnabled(PanelID::CollectionDetails)) {
    if (const auto spin = PreviewSpin()) MasterManager::UIManager().animalInfoPanel->TwistToyPreview(*spin);
  }
}

std::optional<Vec2> InputManager::PreviewSpin() {
  const auto touch = Input::CurrentTouch();
  if (!touch || touch->phase != TouchPhase::Moved) return std::nullopt;
  // Negated: a drag of 5 pixels to the right yields -5 in x.
  return -touch->delta;
}

void InputManager::RotatePreRoundCamera() {
  const auto touch = Input::CurrentTouch();
  const bool covered = std::ranges::any_of(std::array{PanelID::NewAnimalUnlock, PanelID::NewCard, PanelID::ToyPreview},
                                           PanelManager::IsPanelEnabled);
  // A held unit or a covering panel ends the turn, and the finger has to be pressed anew to start
  // another.
  if (!touch || HasAnimal() || covered || !PanelManager::IsPanelEnabled(PanelID::BattlefieldSetUp)) {
    adjustingCamera_ = false;
    return;
  }
  if (SetUpScreen().ftueActive()) return;

  if (touch->phase == TouchPhase::Began) {
    // Where the press began decides the whole gesture. While the flag is set, HandlePreroundInput
    // ignores the touch.
    adjustingCamera_ = !Pointer::IsOverInterface(touch->position);
  } else if (adjustingCamera_) {
    // The drag is measured as a share of the view, so 100 pixels to the right across a view 1000
    // wide gives -0.1 at any resolution. The frame of the release still counts, and then the turn
    // ends.
    BattlefieldCamera::instance->ChangePreroundPosition(GameCamera().ScreenToViewportPoint(-touch->delta).x);
    adjustingCamera_ = touch->phase != TouchPhase::Ended;
  }
}

void InputManager::CameraControl() {
  BattlefieldCamera& camera = *BattlefieldCamera::instance;
  // One notch adds 6. The first frame zooms by 1.2 and leaves 4.8, the next by 0.96 and leaves
  // 3.84, until after 29 frames less than 0.01 is left. That rest waits for the next notch.
  pendingZoom_ += Input::Wheel() * kZoomPerNotch;
  if (std::abs(pendingZoom_) > kSmallestZoom) {
    camera.Zoom(pendingZoom_ * kZoomSharePerFrame);
    pendingZoom_ *= 1 - kZoomSharePerFrame;
  }

  const auto touch = Input::CurrentTouch();
  if (!touch) return;
  if (touch->phase == TouchPhase::Began) {
    // Small moves leave the start where it is, so slow drags add up until they pass the threshold.
    touchStartPos_ = touch->position;
  } else if (touch->phase == TouchPhase::Moved && glm::distance(touch->position, touchStartPos_) > movementThreshold) {
    // The exchange makes the current position the new start and hands back the old one. From (100,
    // 50) to (112, 50) the pan is (-12, 0), and the next step is measured from 112.
    camera.Pan(std::exchange(touchStartPos_, touch->position) - touch->position);
  }
}

}  // namespace game
