// Something that walks on a navigation mesh and steers round the others there.
#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace engine {

class Crowd;

// It moves its object after the components' fixed updates. Switching it off forgets its destination.
class NavAgent : public EngineComponent {
 public:
  // In world units, whatever the object's scale.
  float radius = 0.3f;
  float speed = 3.5f;
  float acceleration = 16;
  // Degrees per second.
  float angularSpeed = 540;
  // It stands once its destination is this near.
  float stoppingDistance = 0;
  // While false the agent leaves its object where it is, and holds that ground against the others.
  bool updatePosition = true;
  // Turns the object the way it walks.
  bool updateRotation = true;
  // Stands, but keeps its destination.
  bool isStopped = false;
  // Whether other agents can push it aside while it stands.
  bool givesWay = true;
  // Passes over those who walk, and steers only round others in the air. Set it before the agent runs.
  bool airborne = false;

  // Cheap to call at every step: the path is planned again only when the goal has moved.
  void SetDestination(Vec3 point);
  void ResetPath();
  // To the walkable point nearest to the destination; 0 without a path.
  float RemainingDistance() const;
  Vec3 Velocity() const;
  bool IsOnNavMesh() const { return crowd_ != nullptr; }

  // Puts the object there at once, also while the agent is off, and forgets the destination.
  void Warp(Vec3 position);
  // Slides the object by the offset, as far as the mesh allows.
  void Move(Vec3 offset);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Crowd;

  Crowd* crowd_ = nullptr;
  int slot_ = -1;
  std::optional<Vec3> destination_;
};

// A round spot that agents walk round: an agent that never moves. It follows its object, and `radius` is its size.
class NavObstacle : public NavAgent {
 public:
  NavObstacle() { updatePosition = updateRotation = false; }
};

}  // namespace engine
