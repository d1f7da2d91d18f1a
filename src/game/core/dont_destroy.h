// Keeps a root object alive across scene loads.
#pragma once

#include "game/prelude.h"

namespace game {

class DontDestroy : public Component {
 public:
  void OnCreate() override { Owner().KeepAcrossLoads(); }
};

}  // namespace game
