// The title screen's start button.
#pragma once

#include "game/prelude.h"

namespace game {

class UI_SplashScreen : public Component {
 public:
  // Raised when the screen first shows.
  Event<> onShown;

  void Start() override { onShown.Raise(); }
  // Opens the main menu or, for a new player, the next battle's set-up.
  void StartGame();
};

void BuildSplashPanel(SceneObject& parent);

}  // namespace game
