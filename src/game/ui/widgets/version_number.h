// Writes the build's version and date into the Text on its object.
#pragma once

#include "game/prelude.h"

namespace game {

class VersionNumber : public Component {
 public:
  void OnCreate() override;
};

}  // namespace game
