// A 3D scene behind the interface.
#include "game/ui/widgets/ui_3d_background.h"

#include "engine/animation/animator.h"

namespace game {

// Claims the shared instance if none is held, switches the container with a matching event, and
// passes the location on to the camera's animator.
void UI3DBackground::OnCreate() {
  if (!Instance) Instance = this;
  if (disableOnAwake) ToggleVisibility(false);
}

void UI3DBackground::ToggleVisibility(bool on) {
  backgroundContainer->SetActive(on);
  (on ? onBGEnabled : onBGDisabled).Raise();
}

void UI3DBackground::SetLocation(int id) {
  location_ = id;
  cameraAnimator->SetInteger("Location", id);
}

}  // namespace game
