// Ray casts against the running colliders.
#include "engine/physics/physics.h"

#include <bit>

#include "engine/base/run_state.h"
#include "engine/physics/physics_system.h"

namespace engine {

// Finds the nearest solid by casting against the colliders of each layer in the mask. Clearing the
// lowest set bit each round makes a mask of binary 1010 visit layers 1 and 3. Each hit lowers
// maxDistance, which ends as the distance of the nearest. Triggers are filed in a list that the
// mask's bits do not reach.
std::optional<RaycastHit> Physics::Raycast(Ray ray, LayerMask layers, float maxDistance) {
  ray.direction = Normalised(ray.direction);
  if (ray.direction == Vec3{}) return {};

  const auto& system = RunState<PhysicsSystem>();
  Collider* nearest = nullptr;
  for (; layers != 0; layers &= layers - 1) {
    for (Collider* collider : system.OnLayer(std::countr_zero(layers))) {
      const auto distance = collider->Raycast(ray);
      if (!distance || *distance > maxDistance) continue;
      nearest = collider;
      maxDistance = *distance;
    }
  }
  if (!nearest) return {};
  return RaycastHit{nearest, nearest->Owner(), ray.At(maxDistance), maxDistance};
}

}  // namespace engine
