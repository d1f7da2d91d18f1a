// A game on a throw-away profile, standing ready at an empty battlefield.
#pragma once

#include "arena/arena.h"
#include "engine/base/temp_folder.h"

namespace arena {

struct ScratchGame {
  engine::TempFolder profile;
  playtest::Player player{{.launch = {.profile = profile.Path()}}};
  Arena arena{player};
};

}  // namespace arena
