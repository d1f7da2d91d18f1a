// A rank as a row of stars or, beyond as many as there are, as a number on a shield.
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
