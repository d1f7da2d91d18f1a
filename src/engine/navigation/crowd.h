// The agents on or above one navigation mesh, and the system that steps them all. Only the navigation code includes
// this.
#pragma once

#include <DetourCrowd.h>

#include <optional>
#include <vector>

#include "engine/navigation/baked_floor.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/system.h"

namespace engine {

class Crowd {
 public:
  const bool airborne;

  Crowd(BakedFloor floor, bool inTheAir);

  std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) const;

  void Add(NavAgent& agent);
  void Remove(NavAgent& agent);
  void RemoveAll();
  void RequestPath(const NavAgent& agent);
  void ResetPath(const NavAgent& agent);
  void Move(NavAgent& agent, Vec3 offset);
  float RemainingDistance(const NavAgent& agent) const;
  Vec3 Velocity(const NavAgent& agent) const;

  void Step(float seconds);
  // Detour's share of a step alone. It leaves the agents' objects where they are.
  void Steer(float seconds) { crowd_->update(seconds, nullptr); }

 private:
  struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point;
  };
  struct Member {
    NavAgent* agent = nullptr;
    // Where its object stood after the last step, by which a move from outside is noticed.
    Vec3 objectPosition;
    bool walking = false;
  };

  Spot Snap(Vec3 point, float reach) const;
  void Resize(std::size_t capacity);
  void Place(const NavAgent& agent);
  void Prepare(Member& member);
  void Apply(Member& member, float seconds);
  dtCrowdAgent& StateOf(const NavAgent& agent) const { return *crowd_->getEditableAgent(agent.slot_); }

  BakedFloor floor_;
  std::unique_ptr<dtCrowd, decltype(&dtFreeCrowd)> crowd_{nullptr, dtFreeCrowd};
  // By slot.
  std::vector<Member> members_;
  std::size_t count_ = 0;
};

class NavigationSystem : public System {
 public:
  std::vector<Crowd*> crowds;
  // Running agents that have found no mesh yet.
  std::vector<Ref<NavAgent>> strays;

  NavigationSystem() : System(Order::Navigation) {}

  // Puts the agent on the nearest mesh, or among the strays.
  void Admit(NavAgent& agent);
  std::pair<Crowd*, Vec3> Nearest(Vec3 point, float maxDistance, bool airborne = false) const;

  void AfterFixedUpdate() override;
};

}  // namespace engine
