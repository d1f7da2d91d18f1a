// A solid or trigger shape on a scene object. There are no forces: whatever moves is moved directly.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct BoxShape {
  Vec3 size{1};
};
struct SphereShape {
  float radius = 0.5f;
};
// Upright; `height` includes both caps.
struct CapsuleShape {
  float radius = 0.5f;
  float height = 2;
};

// The shape follows its object's position, rotation and scale: `object.Add<Collider>(BoxShape{{1, 2, 1}}, centre)`.
// Rays and triggers find it while it is running. A change of its object's layer counts from the next frame.
class Collider : public EngineComponent {
 public:
  using Shape = std::variant<BoxShape, SphereShape, CapsuleShape>;

  Shape shape;
  // In the object's own space.
  Vec3 center;
  // Set before the collider runs. A trigger must be a sphere; rays and other triggers pass through it.
  bool isTrigger = false;
  // Raised on a trigger, in the fixed step in which it first touches the other collider.
  Event<Collider&> onTriggerEnter;

  explicit Collider(Shape ownShape = {}, Vec3 ownCenter = {}) : shape(ownShape), center(ownCenter) {}

  // These work whether or not the collider is running.
  Bounds WorldBounds() const;
  // How far along the ray, whose direction has length 1, the shape begins. None for a ray that starts inside it.
  std::optional<float> Raycast(const Ray& ray) const;
  // 0 inside the shape.
  float DistanceTo(Vec3 point) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsSystem;

  std::vector<Ref<Collider>> touching_;
  // Where the physics system has filed it.
  std::size_t list_ = 0, slot_ = 0;
};

}  // namespace engine
