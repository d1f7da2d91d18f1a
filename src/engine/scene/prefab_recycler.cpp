// Reuses copies of a template.
#include "engine/scene/prefab_recycler.h"

namespace engine {

// Serves copies from the released ones, the latest first, and makes a new one only when none is
// left. GetNew and Release mirror each other: one places a copy at the parent and activates it,
// the other deactivates it and puts it back under the parent.
SceneObject& PrefabRecycler::GetNew() {
  // A released copy may have been destroyed elsewhere, which leaves an empty reference that must
  // not be handed out.
  std::erase(pendingObjects_, nullptr);
  SceneObject& copy = pendingObjects_.empty() ? AllocateNew() : *pendingObjects_.back();
  if (!pendingObjects_.empty()) pendingObjects_.pop_back();
  Activate(copy);
  return copy;
}

SceneObject& PrefabRecycler::AllocateNew() {
  SceneObject& copy = Instantiate(prefab_, parent_);
  copy.SetRotation(kNoRotation);
  std::erase(activeObjects_, nullptr);
  activeObjects_.emplace_back(copy);
  return copy;
}

void PrefabRecycler::Activate(SceneObject& copy) const {
  if (parent_) copy.SetParent(parent_);
  copy.SetPosition(parent_ ? parent_->Position() : Vec3{});
  copy.SetActive(true);
}

void PrefabRecycler::Release(SceneObject& copy) {
  Deactivate(copy);
  pendingObjects_.emplace_back(copy);
  DestroyOverflowObjects();
}

void PrefabRecycler::Deactivate(SceneObject& copy) const {
  copy.SetActive(false);
  if (parent_) copy.SetParent(parent_);
}

void PrefabRecycler::DestroyOverflowObjects() {
  // With a limit of 2, releasing a third copy destroys that third one and keeps the older two.
  for (; std::ssize(pendingObjects_) > desiredMaxCapacity_; pendingObjects_.pop_back()) Destroy(pendingObjects_.back());
}

void PrefabRecycler::DestroyAll(bool includeAlive) {
  std::ranges::for_each(std::exchange(pendingObjects_, {}), Destroy);
  if (includeAlive) std::ranges::for_each(std::exchange(activeObjects_, {}), Destroy);
}

void PrefabRecycler::Destroy(const Ref<SceneObject>& copy) {
  if (copy) copy->Destroy();
}

}  // namespace engine
