// The challenges tab, and the button that stands in for it while it is locked.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class ChallengeTile;

class UI_ChallengeScreen : public Component {
 public:
  Template tileTemplate;
  Ref<SceneObject> tilesParent;

  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void WhenEnabled();
  void Setup();

 private:
  std::vector<Ref<ChallengeTile>> tiles_;
};

class UI_ChallengesLocked : public Component {
 public:
  // Explains when challenges unlock.
  void OnClick();
};

void BuildChallengesPanel(SceneObject& parent);
void BuildLockedChallengePopup(SceneObject& parent);

}  // namespace game
