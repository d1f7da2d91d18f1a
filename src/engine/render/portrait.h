// Pictures of models, for cards and lists.
#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

struct PortraitStyle {
  int meshLevel = 1;
  Material material;
  // The side of the square picture.
  int pixels = 256;
  // Degrees by which the model turns away from facing the viewer, and by which the viewer looks down on it.
  float yaw = 22, pitch = 10;
  // Above 1 it closes in on the top of the model.
  float zoom = 1;

  bool operator==(const PortraitStyle&) const = default;
};

// The model at rest, filling a transparent square. Rendered when first drawn and kept for the run, so asking is cheap.
Texture Portrait(const std::string& modelName, const PortraitStyle& style = {});

}  // namespace engine
