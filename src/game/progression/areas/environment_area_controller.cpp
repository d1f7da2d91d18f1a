// The root component of every environment.
#include "game/progression/areas/environment_area_controller.h"

#include "engine/render/drawable.h"

namespace game {

// Shifts the ground's overlay texture by choosing each axis's offset separately, so an even width
// can go with an odd depth.
void EnvironmentAreaController::SetGroundMatEven(bool xEven, bool yEven) {
  if (!groundRenderer) return;
  groundRenderer->material.SetTextureOffset(
      "_OverlayTex", {(xEven ? groundOffsetEven : groundOffsetOdd).x, (yEven ? groundOffsetEven : groundOffsetOdd).y});
}

}  // namespace game
