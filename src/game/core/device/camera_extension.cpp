// Finds the interface camera.
#include "game/core/device/camera_extension.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace game {

// Keeps the tagged camera once found; until then each call searches again, warns and returns the
// main camera, which is not kept.
Ref<Camera> CameraExtension::GetUICamera() {
  if (!uiCamera_) {
    if (const auto tagged = World::Current().FindWithTag("UICamera")) uiCamera_ = tagged->Get<Camera>();
  }
  if (uiCamera_) return uiCamera_;
  Log::Warning("Camera tagged 'UICamera' does not exist, tag UI Camera correctly. Returning Main Camera instead.");
  return Camera::Main();
}

}  // namespace game
