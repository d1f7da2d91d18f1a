// Finds the interface camera.
#pragma once

#include "game/prelude.h"

namespace game {

class CameraExtension {
 public:
  // Without one, the main camera and a warning.
  static Ref<Camera> GetUICamera();

 private:
  static inline Ref<Camera> uiCamera_;
};

}  // namespace game
