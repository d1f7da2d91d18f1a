// Writes pictures of the screen into the profile.
#pragma once

#include "game/prelude.h"

namespace game {

// A developer's tool: in the finished game it switches itself off, and takes a picture only when asked in code.
class Screenshot : public Component {
 public:
  int sizeMultiplier = 1;

  void CaptureScreenshot() const;

  void OnEnable() override { SetEnabled(false); }
};

}  // namespace game
