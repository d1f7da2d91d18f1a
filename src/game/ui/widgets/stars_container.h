// Shows a rank as stars, or as a number on a shield when there are too few stars.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class StarsContainer : public Component {
 public:
  std::vector<Ref<SceneObject>> stars;
  Ref<SceneObject> starShield;
  Ref<Text> starShieldText;

  void UpdateStars(int rank);
  int CurrentRank() const { return currentRank_; }

 private:
  int currentRank_ = 0;
};

}  // namespace game
