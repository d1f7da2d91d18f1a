// Makes the camera on its object leave out far things, layer by layer.
#pragma once

#include "engine/render/camera.h"

namespace engine {

class CustomLayerClipping : public Component {
 public:
  // 0 leaves a layer to the far plane.
  std::array<float, 32> layerDistances{};

  void OnCreate() override { Owner().Get<Camera>()->layerCullDistances = layerDistances; }
};

}  // namespace engine
