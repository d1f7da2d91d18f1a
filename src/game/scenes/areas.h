// Builds the main scene's two areas.
#pragma once

#include "game/prelude.h"

namespace game {

class AreaManager;

// Makes the area manager with its blur transitions, the menu area, and the game area with the battlefield in it.
AreaManager& BuildAreas();

}  // namespace game
