// Something that walks on a navigation mesh.
#include "engine/navigation/nav_agent.h"

#include "engine/base/run_state.h"
#include "engine/navigation/crowd.h"

namespace engine {
namespace {

// A goal must move this far before the path is planned again. More plans less often, and follows a target less closely.
constexpr float kReplanDistance = 0.1f;

}  // namespace

void NavAgent::SetDestination(Vec3 point) {
  if (!IsRunning() || (destination_ && SqrLength(point - *destination_) < kReplanDistance * kReplanDistance)) return;
  destination_ = point;
  if (crowd_) crowd_->RequestPath(*this);
}

void NavAgent::ResetPath() {
  destination_.reset();
  if (crowd_) crowd_->ResetPath(*this);
}

float NavAgent::RemainingDistance() const { return crowd_ ? crowd_->RemainingDistance(*this) : 0; }

Vec3 NavAgent::Velocity() const { return crowd_ ? crowd_->Velocity(*this) : Vec3{}; }

void NavAgent::Warp(Vec3 position) {
  OnDisable();
  Owner().SetPosition(position);
  if (IsRunning()) OnEnable();
}

void NavAgent::Move(Vec3 offset) {
  if (crowd_) crowd_->Move(*this, offset);
}

void NavAgent::OnEnable() { RunState<NavigationSystem>().Admit(*this); }

void NavAgent::OnDisable() {
  destination_.reset();
  if (crowd_) crowd_->Remove(*this);
}

}  // namespace engine
