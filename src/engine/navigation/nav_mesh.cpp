// A floor that agents can walk on.
#include "engine/navigation/nav_mesh.h"

#include "engine/base/run_state.h"
#include "engine/navigation/crowd.h"

namespace engine {

void NavMesh::Rebuild(Vec2 size) {
  if (IsRunning()) OnDisable();
  size_ = size;
  crowd_.reset();
  if (IsRunning()) OnEnable();
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float maxDistance) {
  const auto [crowd, nearest] = RunState<NavigationSystem>().Nearest(point, maxDistance);
  return crowd ? std::optional(nearest) : std::nullopt;
}

void NavMesh::SteerOnly(float seconds) { crowd_->Steer(seconds); }

void NavMesh::OnEnable() {
  if (!crowd_) crowd_ = std::make_shared<Crowd>(BakeFloor(Owner().Position(), size_, blocked_));
  RunState<NavigationSystem>().crowds.push_back(crowd_.get());
}

void NavMesh::OnDisable() {
  if (!crowd_) return;
  std::erase(RunState<NavigationSystem>().crowds, crowd_.get());
  crowd_->RemoveAll();
}

}  // namespace engine
