// Hands out copies of one template, and keeps a limited number of those that come back.
#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

class PrefabRecycler {
 public:
  // Without a parent the copies are roots.
  PrefabRecycler(Template prefab, Ref<SceneObject> parent, int desiredMaxCapacity)
      : prefab_(std::move(prefab)), parent_(std::move(parent)), desiredMaxCapacity_(std::max(desiredMaxCapacity, 0)) {}

  // Switched on, at the parent's origin.
  SceneObject& GetNew();
  void Release(SceneObject& copy);
  // The released copies, and on request those in use too.
  void DestroyAll(bool includeAlive);

 private:
  SceneObject& AllocateNew();
  void Activate(SceneObject& copy) const;
  void Deactivate(SceneObject& copy) const;
  void DestroyOverflowObjects();
  static void Destroy(const Ref<SceneObject>& copy);

  Template prefab_;
  Ref<SceneObject> parent_;
  int desiredMaxCapacity_;
  // The released copies, the latest last; and every copy made.
  std::vector<Ref<SceneObject>> pendingObjects_, activeObjects_;
};

}  // namespace engine
