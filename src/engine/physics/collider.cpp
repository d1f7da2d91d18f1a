// The geometry of colliders.
#include "engine/physics/collider.h"

#include <limits>

#include "engine/base/run_state.h"
#include "engine/physics/physics_system.h"

namespace engine {
namespace {

// Every shape is all points within `radius` of a box: a sphere's box is a point, a capsule's an upright line.
struct Solid {
  Vec3 center;
  Quat rotation;
  Vec3 halfSize;
  float radius;

  // The conjugate undoes a unit rotation. Scale is not undone, because SolidOf has already worked
  // it into the sizes, so local distances are still world distances.
  Vec3 ToLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - center); }
  // Clamping finds the nearest point of the inner box. For a default capsule and a point 3 above
  // its centre, that is 0.5 up, and 2.5 less the radius 0.5 gives 2.
  float DistanceTo(Vec3 local) const {
    return std::max(0.f, glm::length(local - glm::clamp(local, -halfSize, halfSize)) - radius);
  }
};

Solid SolidOf(const Collider& collider) {
  const SceneObject& object = collider.Owner();
  const Vec3 scale = glm::abs(object.Scale());
  Solid solid{object.ToWorld(collider.center), object.Rotation(), {}, 0};
  if (const auto* box = std::get_if<BoxShape>(&collider.shape)) {
    solid.halfSize = box->size * scale / 2.f;
  } else if (const auto* capsule = std::get_if<CapsuleShape>(&collider.shape)) {
    solid.radius = capsule->radius * std::max(scale.x, scale.z);
    // The line ends where the caps begin: a default capsule gives 2 / 2 - 0.5 = 0.5. One shorter
    // than its caps becomes a sphere.
    solid.halfSize.y = std::max(0.f, capsule->height * scale.y / 2 - solid.radius);
  } else {
    solid.radius = std::get<SphereShape>(collider.shape).radius * std::max({scale.x, scale.y, scale.z});
  }
  return solid;
}

// Intersects the stretches of the ray between each pair of faces. From x = -3 along +x, a half
// size of 1 gives 2 to 4. Starting enter at 0 rules out boxes behind the origin.
std::optional<float> EnterBox(const Ray& ray, Vec3 halfSize) {
  float enter = 0, leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces never crosses them, and dividing would give 0 / 0 for an
    // origin on a face.
    if (ray.direction[axis] == 0) {
      if (std::abs(ray.origin[axis]) > halfSize[axis]) return {};
      continue;
    }
    const float low = (-halfSize[axis] - ray.origin[axis]) / ray.direction[axis];
    const float high = (halfSize[axis] - ray.origin[axis]) / ray.direction[axis];
    enter = std::max(enter, std::min(low, high));
    leave = std::min(leave, std::max(low, high));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

// Of a sphere about the origin. The direction may have any length.
std::optional<float> EnterSphere(Vec3 origin, Vec3 direction, float radius) {
  const float a = SqrLength(direction), b = glm::dot(origin, direction);
  const float discriminant = b * b - a * (SqrLength(origin) - radius * radius);
  if (a == 0 || discriminant < 0) return {};
  // The smaller root is the entry. From 3 away, straight towards a radius of 1: a = 1, b = -3, the
  // discriminant is 1, and the distance is 2.
  const float distance = (-b - std::sqrt(discriminant)) / a;
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

std::optional<float> EnterCapsule(const Ray& ray, float halfHeight, float radius) {
  const Vec3 level{1, 0, 1};
  // Seen from above, the side is a circle. The flattened direction is not normalised again, so the
  // result still measures distance along the full ray.
  auto nearest = EnterSphere(ray.origin * level, ray.direction * level, radius);
  if (nearest && std::abs(ray.At(*nearest).y) <= halfHeight) return nearest;
  nearest.reset();
  for (const float cap : {-halfHeight, halfHeight}) {
    const auto distance = EnterSphere(ray.origin - kUp * cap, ray.direction, radius);
    if (distance && (!nearest || *distance < *nearest)) nearest = distance;
  }
  return nearest;
}

}  // namespace

Bounds Collider::WorldBounds() const {
  const Solid solid = SolidOf(*this);
  const glm::mat3 axes = glm::mat3_cast(solid.rotation);
  Vec3 extents(solid.radius);
  // Each turned axis adds its reach along the world axes. A half size of 1 turned 45 degrees about
  // y reaches about 1.41 along x.
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(axes[axis]) * solid.halfSize[axis];
  return {solid.center, extents};
}

std::optional<float> Collider::Raycast(const Ray& ray) const {
  const Solid solid = SolidOf(*this);
  const Ray local{solid.ToLocal(ray.origin), glm::conjugate(solid.rotation) * ray.direction};
  if (solid.DistanceTo(local.origin) == 0) return {};
  // A sphere passes as a capsule with half height 0.
  return solid.radius == 0 ? EnterBox(local, solid.halfSize) : EnterCapsule(local, solid.halfSize.y, solid.radius);
}

float Collider::DistanceTo(Vec3 point) const {
  const Solid solid = SolidOf(*this);
  return solid.DistanceTo(solid.ToLocal(point));
}

void Collider::OnEnable() { RunState<PhysicsSystem>().Add(*this); }

void Collider::OnDisable() {
  RunState<PhysicsSystem>().Remove(*this);
  // Forgetting the contacts lets a trigger that is switched on again raise onTriggerEnter for what
  // it still touches.
  touching_.clear();
}

}  // namespace engine
