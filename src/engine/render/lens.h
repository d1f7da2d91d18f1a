// How much of the scene a view takes in.
#pragma once

#include <optional>

#include "engine/base/math.h"

namespace engine {

struct Lens {
  // Vertical, in degrees.
  float fieldOfView = 60;
  float nearClip = 0.5f;
  float farClip = 300;
  // Half the view's height in world units. When set there is no perspective, and the field of view is ignored.
  std::optional<float> orthographicSize{};

  float HalfHeightAt(float depth) const {
    return orthographicSize ? *orthographicSize : depth * std::tan(glm::radians(fieldOfView) / 2);
  }
};

}  // namespace engine
