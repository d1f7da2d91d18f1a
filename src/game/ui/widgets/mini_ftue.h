// Shows the first hint of a list that the player has not yet dismissed, and remembers those that they have.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

// A hint's path in the scene is its saved key, so keep those names stable and distinct.
class MiniFTUE : public Component {
 public:
  // The overlay; it must not be this component's own object.
  Ref<SceneObject> ftueHierarchy;
  std::vector<Ref<SceneObject>> ftues;

  // The next hint waits until the component is next enabled.
  void MiniFTUEComplete();

  void OnEnable() override;

 private:
  Ref<SceneObject> currentFTUE_;
};

}  // namespace game
