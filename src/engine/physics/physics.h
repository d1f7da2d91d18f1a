// Ray casts against the running colliders.
#pragma once

#include <limits>
#include <optional>

#include "engine/physics/collider.h"

namespace engine {

struct RaycastHit {
  Ref<Collider> collider;
  // The collider's object.
  Ref<SceneObject> object;
  Vec3 point;
  float distance = 0;
};

class Physics {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  // The nearest hit on the mask's layers. It costs nothing for the colliders of other layers.
  static std::optional<RaycastHit> Raycast(Ray ray, LayerMask layers = kAllLayers, float maxDistance = kUnlimited);
};

}  // namespace engine
