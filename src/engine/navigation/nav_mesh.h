// A floor that agents can walk on.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

// `object.Add<NavMesh>(Vec2{12, 22})` makes a level floor of that width (x) and depth (z), centred on the object.
// It is baked in world space when it first runs. An agent walks on the running mesh that is nearest to it.
class NavMesh : public EngineComponent {
 public:
  // `blocked` holds boxes, relative to the object, that are cut out of the floor.
  explicit NavMesh(Vec2 size, std::vector<Bounds> blocked = {}) : size_(size), blocked_(std::move(blocked)) {}

  Vec2 Size() const { return size_; }
  // Bakes the floor anew, where the object now stands.
  void Rebuild(Vec2 size);

  // The nearest walkable point on any running mesh, if one lies within the distance.
  static std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);

  // For measuring: steps the steering of its agents and nothing else, not even their objects.
  void SteerOnly(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 size_;
  std::vector<Bounds> blocked_;
  // One on the ground and one in the air.
  std::vector<std::shared_ptr<class Crowd>> crowds_;
};

}  // namespace engine
