// Freezes a battle, and offers to resume it or give up.
#pragma once

#include "game/prelude.h"

namespace game {

class UI_PauseMenu : public Component {
 public:
  Ref<SceneObject> giveUpButton;

  void Start() override;
  void Update() override;
  void WhenEnabled();
  void WhenDisabled();

  void Resume();
  void GiveUp();
};

void BuildPausePanel(SceneObject& parent);

}  // namespace game
