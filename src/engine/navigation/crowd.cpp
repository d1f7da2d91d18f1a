// Steers agents with DetourCrowd.
#include "engine/navigation/crowd.h"

#include <DetourCommon.h>

#include <stdexcept>

#include "engine/base/prefetch.h"
#include "engine/base/run_state.h"
#include "engine/base/sequences.h"
#include "engine/scene/frame_time.h"

namespace engine {
namespace {

// Each Crowd pairs one Detour crowd with members_, where a slot number names the same agent in
// both. NavigationSystem::AfterFixedUpdate first offers the strays to the meshes again, then steps
// its crowds. A step has three passes: Prepare passes the agents' settings and any outside move of
// their objects to Detour, Steer lets Detour advance them together, and Apply carries the result
// back to the objects. Steer needs the first pass finished and the last not begun, because agents
// react to one another.
constexpr std::size_t kFirstCapacity = 64;
// Sizes the cells of Detour's neighbour grid. Wider agents work too, at a higher cost.
constexpr float kUsualRadius = 0.5f;
// How far off a mesh an agent or a destination may lie and still be put on it.
constexpr float kJoinDistance = 4;
constexpr float kDestinationReach = 1000;
// How far ahead, beyond its own width, an agent sees others. Further is smoother and slower.
constexpr float kLookAhead = 0.9f;
// Below this speed the heading is mostly jostling, and the object does not turn.
constexpr float kLeastTurningSpeed = 0.1f;

Vec3 ToVec3(const float* parts) { return {parts[0], parts[1], parts[2]}; }

}  // namespace

// The crowd shares ownership of the floor, as Detour keeps only the raw pointer given to it in
// Resize. floor_ is declared before crowd_ and so is destroyed after it.
Crowd::Crowd(BakedFloor floor, bool inTheAir) : airborne(inTheAir), floor_(std::move(floor)) { Resize(kFirstCapacity); }

// Detour's crowd has a fixed size, so growing means filling a new one.
void Crowd::Resize(std::size_t capacity) {
  crowd_.reset(dtAllocCrowd());
  if (!crowd_->init(static_cast<int>(capacity), kUsualRadius, floor_.get())) {
    throw std::runtime_error("The crowd could not be set up");
  }
  // Agents are added with zeroed parameters, which select avoidance set 0, so this one set governs
  // them all. A new Detour crowd starts from the defaults, hence the change at each resize.
  dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
  avoidance.velBias = 0.5f;
  avoidance.horizTime = 1;
  // Five directions on two rings and the centre make 11 candidate velocities a pass, so two passes
  // try at most 22 for each agent.
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 2;
  crowd_->setObstacleAvoidanceParams(0, &avoidance);

  // Add counts each member again. Left at 64 after growing to 128 slots, the count would end at
  // 128, and the next Add would grow a half-empty crowd.
  count_ = 0;
  for (const Member& member : std::exchange(members_, std::vector<Member>(capacity))) {
    if (member.agent) Add(*member.agent);
  }
}

Crowd::Spot Crowd::Snap(Vec3 point, float reach) const {
  // A search costs by its area, and nearly every point lies on the mesh already.
  Spot spot;
  // With a reach of 4 the half-width goes 0.25, 1.25, 4, stopping at the first box that holds a
  // polygon. If none does, polygon stays 0.
  for (float tried = 0; spot.polygon == 0 && tried < reach;) {
    tried = std::min(reach, 4 * tried + 0.25f);
    const Vec3 extents(tried);
    crowd_->getNavMeshQuery()->findNearestPoly(&point.x, &extents.x, crowd_->getFilter(0), &spot.polygon,
                                               &spot.point.x);
  }
  return spot;
}

std::optional<Vec3> Crowd::NearestPoint(Vec3 point, float maxDistance) const {
  const Spot spot = Snap(point, maxDistance);
  // The search covers a box, not a ball. With a limit of 4, a point 3 away on each axis lies in
  // the box but is about 5.2 away.
  if (spot.polygon == 0 || glm::distance(spot.point, point) > maxDistance) return {};
  return spot.point;
}

void Crowd::Add(NavAgent& agent) {
  if (count_ == members_.size()) Resize(2 * count_);
  const Vec3 position = agent.Owner().Position();
  const Vec3 start = Snap(position, kDestinationReach).point;
  dtCrowdAgentParams params{};
  params.radius = agent.radius;
  params.height = 1;
  agent.crowd_ = this;
  agent.slot_ = crowd_->addAgent(&start.x, &params);
  // This records where the object stands, not the snapped start. Prepare then sees no outside
  // move, while Apply sees that npos differs and can bring the object onto the mesh.
  members_.at(agent.slot_) = {&agent, position};
  ++count_;
  // A freshly added Detour agent has no target, but the destination survives a resize or a spell
  // among the strays. The request uses slot_, which must be set by now.
  if (agent.destination_) RequestPath(agent);
}

void Crowd::Remove(NavAgent& agent) {
  crowd_->removeAgent(agent.slot_);
  members_[agent.slot_] = {};
  --count_;
  agent.crowd_ = nullptr;
}

void Crowd::RemoveAll() {
  for (const Member& member : members_) {
    if (!member.agent) continue;
    // The agent is noted first, because Remove clears this very member. Its destination is kept,
    // so the next mesh to admit it plans the path again.
    RunState<NavigationSystem>().strays.emplace_back(member.agent);
    Remove(*member.agent);
  }
}

void Crowd::RequestPath(const NavAgent& agent) {
  const Spot goal = Snap(*agent.destination_, kDestinationReach);
  crowd_->requestMoveTarget(agent.slot_, goal.polygon, &goal.point.x);
}

void Crowd::ResetPath(const NavAgent& agent) { crowd_->resetMoveTarget(agent.slot_); }

void Crowd::Place(const NavAgent& agent) {
  dtCrowdAgent& state = StateOf(agent);
  const Spot spot = Snap(agent.Owner().Position(), kDestinationReach);
  // The old corridor and boundary describe the surroundings of the former position, so both start
  // afresh before the path is requested again from here.
  state.corridor.reset(spot.polygon, &spot.point.x);
  state.boundary.reset();
  dtVcopy(state.npos, &spot.point.x);
  if (agent.destination_) RequestPath(agent);
}

void Crowd::Move(NavAgent& agent, Vec3 offset) {
  dtCrowdAgent& state = StateOf(agent);
  const Vec3 goal = ToVec3(state.npos) + offset;
  // The crowd lends its query only as const, though the corridor's own moves use the very same one.
  state.corridor.movePosition(&goal.x, const_cast<dtNavMeshQuery*>(crowd_->getNavMeshQuery()), crowd_->getFilter(0));
  // The slide may end short of the goal at the mesh's edge, so the corridor's position counts, not
  // the goal.
  dtVcopy(state.npos, state.corridor.getPos());
  agent.Owner().SetPosition(ToVec3(state.npos));
  // Otherwise Prepare would take the slide for a move from outside and have the path planned anew.
  members_[agent.slot_].objectPosition = agent.Owner().Position();
}

float Crowd::RemainingDistance(const NavAgent& agent) const {
  const dtCrowdAgent& state = StateOf(agent);
  // Measured straight and level to the snapped goal, so round a corner it is shorter than the
  // walk.
  return agent.destination_ ? dtVdist2D(state.npos, state.targetPos) : 0;
}

Vec3 Crowd::Velocity(const NavAgent& agent) const { return ToVec3(StateOf(agent).vel); }

void Crowd::Prepare(Member& member) {
  const NavAgent& agent = *member.agent;
  dtCrowdAgent& state = StateOf(agent);
  if (const Vec3 position = agent.Owner().Position(); position != member.objectPosition) {
    member.objectPosition = position;
    Place(agent);
  }
  // Without a destination the remaining distance is 0, and 0 > 0 is false, so such an agent stands
  // even with the default stoppingDistance.
  member.walking = agent.updatePosition && !agent.isStopped && RemainingDistance(agent) > agent.stoppingDistance;
  state.params.radius = agent.radius;
  state.params.collisionQueryRange = 2 * agent.radius + kLookAhead;
  state.params.maxAcceleration = agent.acceleration;
  state.params.maxSpeed = member.walking ? agent.speed : 0;
  // Avoidance is most of the cost, and one who stands has no use for it.
  state.params.updateFlags = member.walking ? DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE : 0;
  if (!member.walking) dtVset(state.dvel, 0, 0, 0);
}

void Crowd::Apply(Member& member, float seconds) {
  const NavAgent& agent = *member.agent;
  dtCrowdAgent& state = StateOf(agent);
  SceneObject& object = agent.Owner();
  // This agent holds its ground. If Detour has pushed it aside, Place returns it to its object
  // instead of letting the object follow.
  if (!agent.updatePosition || (!member.walking && !agent.givesWay)) {
    dtVset(state.vel, 0, 0, 0);
    if (ToVec3(state.npos) != member.objectPosition) Place(agent);
    return;
  }
  if (ToVec3(state.npos) != member.objectPosition) {
    object.SetPosition(ToVec3(state.npos));
    member.objectPosition = object.Position();
  }
  const Vec3 heading{state.vel[0], 0, state.vel[2]};
  if (agent.updateRotation && SqrLength(heading) > kLeastTurningSpeed * kLeastTurningSpeed) {
    object.SetRotation(RotateTowards(object.Rotation(), LookRotation(heading), agent.angularSpeed * seconds));
  }
}

void Crowd::Step(float seconds) {
  if (count_ == 0) return;
  const auto fetchAgent = [this](std::size_t slot) { PrefetchMemory(members_[slot].agent); };
  const auto fetchObject = [this](std::size_t slot) {
    if (const NavAgent* agent = members_[slot].agent) agent->Owner().Prefetch();
  };
  ForEachFetchingAhead(members_.size(), fetchAgent, fetchObject, [this](std::size_t slot) {
    if (members_[slot].agent) Prepare(members_[slot]);
  });
  Steer(seconds);
  ForEachFetchingAhead(members_.size(), fetchAgent, fetchObject, [&](std::size_t slot) {
    if (members_[slot].agent) Apply(members_[slot], seconds);
  });
}

std::pair<Crowd*, Vec3> NavigationSystem::Nearest(Vec3 point, float maxDistance, bool airborne) const {
  std::pair<Crowd*, Vec3> nearest{};
  for (Crowd* crowd : crowds) {
    if (crowd->airborne != airborne) continue;
    const auto found = crowd->NearestPoint(point, maxDistance);
    if (!found) continue;
    nearest = {crowd, *found};
    // Each find narrows the search: after a mesh 3 away, later ones count only within 3.
    maxDistance = glm::distance(*found, point);
  }
  return nearest;
}

void NavigationSystem::Admit(NavAgent& agent) {
  if (Crowd* crowd = Nearest(agent.Owner().Position(), kJoinDistance, agent.airborne).first) {
    crowd->Add(agent);
  } else if (!ArrayContains(strays, Ref(agent))) {
    strays.emplace_back(agent);
  }
}

void NavigationSystem::AfterFixedUpdate() {
  // The list is emptied before the walk, because Admit appends to it those that still find no
  // mesh.
  for (const auto& stray : std::exchange(strays, {})) {
    if (stray && stray->IsRunning() && !stray->IsOnNavMesh()) Admit(*stray);
  }
  for (Crowd* crowd : crowds) crowd->Step(Time::kFixedStep);
}

}  // namespace engine
