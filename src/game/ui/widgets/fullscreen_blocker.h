// Swallows all input while a purchase runs.
#pragma once

#include "game/prelude.h"

namespace game {

// Its object has a Canvas, in front of everything, with a graphic that fills the screen.
class FullscreenBlocker : public Component {
 public:
  static inline Ref<FullscreenBlocker> instance;

  // Without an instance these do nothing.
  static bool Enabled();
  static void Enable();
  static void Disable();
  static void DisableAfterFrame();

  void OnCreate() override;

 private:
  Ref<Canvas> canvas_;
};

}  // namespace game
