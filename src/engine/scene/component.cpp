// A piece of behaviour on a scene object.
#include "engine/scene/component.h"

#include "engine/base/type_name.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

// Takes a component through its life by flags: Create runs OnCreate at most once, and SyncRunning
// compares the wanted state with running_ and calls OnEnable or OnDisable where they differ.
// Destroy only queues the component.
void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  SyncRunning();
}

void Component::Destroy() { World::Current().doomedComponents_.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_->ActiveInHierarchy()) {
    Log::Warning("{} cannot start a routine on the inactive object {}", TypeName(typeid(*this)), owner_->Path());
    return {};
  }
  return World::Current().routines_->Start(*this, std::move(routine));
}

void Component::Create() {
  if (created_ || !owner_->ActiveInHierarchy()) return;
  // Marked first, so an OnCreate that throws is not run again.
  created_ = true;
  Guarded([this] { OnCreate(); });
}

void Component::SyncRunning() {
  const bool shouldRun = created_ && enabled_ && !doomed_ && owner_->ActiveInHierarchy();
  if (shouldRun == running_) return;
  // Set before the callback, so one that calls SetEnabled finds the new state and a nested call
  // can switch it back.
  running_ = shouldRun;
  if (shouldRun) World::Current().Enlist(*this);
  Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::ReportFault(const std::exception& error) const {
  Log::Fault(error, fmt::format("{} on {}", TypeName(typeid(*this)), owner_->Path()));
}

}  // namespace engine
