// Files colliders and finds trigger contacts.
#include "engine/physics/physics_system.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/base/prefetch.h"
#include "engine/base/sequences.h"

namespace engine {
namespace {

// The triggers are filed in a ground grid that wraps round, so that a solid looks only at those near it.
constexpr int kGridSide = 64;
constexpr float kCellSize = 1;

// Visits the wrapped cells under a box. The mask sends column 64 to 0 and -1 to 63, so distant
// places share cells and callers still need an exact test. Capping the span at 64 columns and rows
// keeps a huge box from visiting a cell twice.
template <class Visit>
void ForEachCell(Vec3 center, Vec3 extents, Visit visit) {
  // The clamp keeps extreme coordinates within the range of int.
  const auto cell = [](float coordinate) { return FloorToInt(std::clamp(coordinate / kCellSize, -1e6f, 1e6f)); };
  const int left = cell(center.x - extents.x), near = cell(center.z - extents.z);
  const int right = std::min(cell(center.x + extents.x), left + kGridSide - 1);
  const int far = std::min(cell(center.z + extents.z), near + kGridSide - 1);
  for (int z = near; z <= far; ++z) {
    for (int x = left; x <= right; ++x) visit((z & (kGridSide - 1)) * kGridSide + (x & (kGridSide - 1)));
  }
}

}  // namespace

std::size_t PhysicsSystem::ListOf(const Collider& collider) {
  return collider.isTrigger ? kTriggerList : static_cast<std::size_t>(collider.Owner().layer) % kLayerCount;
}

void PhysicsSystem::Add(Collider& collider) {
  collider.list_ = ListOf(collider);
  collider.slot_ = lists_[collider.list_].size();
  lists_[collider.list_].push_back(&collider);
}

// The last collider fills the gap, so removal takes constant time but changes the order. It relies
// on list_ and slot_ as Add left them, and also works when the collider is itself the last.
void PhysicsSystem::Remove(Collider& collider) {
  auto& list = lists_[collider.list_];
  list.back()->slot_ = collider.slot_;
  list[collider.slot_] = list.back();
  list.pop_back();
}

void PhysicsSystem::BeginFrame() {
  for (auto& list : lists_) {
    // Going backwards, the entry that Remove moves into slot i has already been looked at.
    for (std::size_t i = list.size(); i-- > 0;) {
      Collider& collider = *list[i];
      if (ListOf(collider) == collider.list_) continue;
      Remove(collider);
      Add(collider);
    }
  }
}

void PhysicsSystem::FileProbes() {
  const auto& triggers = lists_[kTriggerList];
  probes_.resize(triggers.size());
  cells_.assign(kGridSide * kGridSide, -1);
  links_.clear();
  for (int i = 0; i < std::ssize(triggers); ++i) {
    const Bounds bounds = triggers[i]->WorldBounds();
    Probe& probe = probes_[i];
    probe.trigger = triggers[i];
    probe.center = bounds.center;
    probe.radius = bounds.extents.x;
    // The swap in AfterFixedUpdate leaves an older contact set here.
    probe.touching.clear();
    ForEachCell(bounds.center, bounds.extents, [&](int cell) {
      // cells_ holds the index of a chain's first link, or -1. The size read before the push is
      // the new link's own index, so the new link becomes the head and points to the former one.
      links_.push_back({i, std::exchange(cells_[cell], static_cast<int>(links_.size()))});
    });
  }
}

void PhysicsSystem::FindTouchingProbes(Collider& solid) {
  const Bounds bounds = solid.WorldBounds();
  ForEachCell(bounds.center, bounds.extents, [&](int cell) {
    for (int link = cells_[cell]; link >= 0; link = links_[link].next) {
      // Solids are handled one at a time, so if this one has been added to the probe, it is the
      // last entry.
      Probe& probe = probes_[links_[link].probe];
      // The two may share several cells.
      if (!probe.touching.empty() && probe.touching.back() == &solid) continue;
      if (solid.DistanceTo(probe.center) <= probe.radius) probe.touching.emplace_back(solid);
    }
  });
}

void PhysicsSystem::AfterFixedUpdate() {
  if (lists_[kTriggerList].empty()) return;
  FileProbes();
  for (std::size_t layer = 0; layer < kLayerCount; ++layer) {
    const auto& solids = lists_[layer];
    ForEachFetchingAhead(
        solids.size(), [&](std::size_t i) { PrefetchMemory(solids[i]); },
        [&](std::size_t i) { solids[i]->Owner().Prefetch(); }, [&](std::size_t i) { FindTouchingProbes(*solids[i]); });
  }

  entered_.clear();
  for (Probe& probe : probes_) {
    // Only solids absent from the previous step's set count as entered. The swap then makes the
    // new set the one to compare with next time, so a solid that leaves and returns is reported
    // again.
    auto& before = probe.trigger->touching_;
    for (const auto& solid : probe.touching) {
      if (!ArrayContains(before, solid)) entered_.emplace_back(probe.trigger, solid);
    }
    before.swap(probe.touching);
  }
  // Only now, because a listener may switch any collider on or off.
  for (const auto& [trigger, solid] : entered_) {
    // A listener called earlier in this loop may have switched off either of the two.
    if (trigger->IsRunning() && solid->IsRunning()) trigger->Guarded([&] { trigger->onTriggerEnter.Raise(*solid); });
  }
}

}  // namespace engine
