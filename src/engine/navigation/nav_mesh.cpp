// A floor that agents can walk on.
#include "engine/navigation/nav_mesh.h"

#include "engine/base/run_state.h"
#include "engine/navigation/crowd.h"

namespace engine {

// A running mesh lends the navigation system raw pointers to its two crowds, which share one baked
// floor. OnEnable bakes only when crowds_ is empty, so switching the mesh off and on keeps the old
// floor, and Rebuild clears the crowds to force a new one. OnDisable must come before that, to
// withdraw the pointers and release the agents.
void NavMesh::Rebuild(Vec2 size) {
  if (IsRunning()) OnDisable();
  size_ = size;
  crowds_.clear();
  if (IsRunning()) OnEnable();
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float maxDistance) {
  const auto [crowd, nearest] = RunState<NavigationSystem>().Nearest(point, maxDistance);
  return crowd ? std::optional(nearest) : std::nullopt;
}

void NavMesh::SteerOnly(float seconds) {
  for (const auto& crowd : crowds_) crowd->Steer(seconds);
}

void NavMesh::OnEnable() {
  if (crowds_.empty()) {
    // If baking throws, crowds_ stays empty and nothing has been listed.
    const BakedFloor floor = BakeFloor(Owner().Position(), size_, blocked_);
    crowds_ = {std::make_shared<Crowd>(floor, false), std::make_shared<Crowd>(floor, true)};
  }
  for (const auto& crowd : crowds_) RunState<NavigationSystem>().crowds.push_back(crowd.get());
}

void NavMesh::OnDisable() {
  for (const auto& crowd : crowds_) {
    std::erase(RunState<NavigationSystem>().crowds, crowd.get());
    crowd->RemoveAll();
  }
}

}  // namespace engine
