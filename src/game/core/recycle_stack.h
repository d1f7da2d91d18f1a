// Spare copies of one template, kept for reuse.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

// Its owner must not destroy an object that it has recycled.
class RecycleStack {
 public:
  void Recycle(SceneObject& object) {
    object.SetActive(false);
    pool_.emplace_back(object);
  }
  // The one recycled last, or else a new copy.
  SceneObject& RetrieveOrCreate(const Template& source, bool setActive) {
    SceneObject& object = pool_.empty() ? Instantiate(source) : *pool_.back();
    if (!pool_.empty()) pool_.pop_back();
    if (setActive) object.SetActive(true);
    return object;
  }
  // Destroys the spares.
  void Empty() {
    for (const auto& object : std::exchange(pool_, {})) object->Destroy();
  }
  // Only forgets them.
  void Clear() { pool_.clear(); }

 private:
  std::vector<Ref<SceneObject>> pool_;
};

}  // namespace game
