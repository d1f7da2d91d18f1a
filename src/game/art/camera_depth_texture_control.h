// Says which extra pictures the camera on its object is asked for.
#pragma once

#include "engine/render/camera.h"
#include "game/prelude.h"

namespace game {

class CameraDepthTextureControl : public Component {
 public:
  // Any of Camera::DepthTextureMode.
  unsigned depthTextureMode = Camera::kNoDepthTexture;

  void OnEnable() override {
    if (const auto camera = Owner().Get<Camera>()) camera->depthTextureMode = depthTextureMode;
  }
};

}  // namespace game
