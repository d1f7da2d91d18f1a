// A rank as a row of stars or, beyond as many as there are, as a number on a shield.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

struct RankStars {
  std::vector<Ref<SceneObject>> stars;
  Ref<SceneObject> starShield;
  Ref<Text> starShieldText;

  void Show(int rank) const;
};

}  // namespace game
