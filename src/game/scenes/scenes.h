// The game's two scenes. Their builders are the one place where everything is wired together.
#pragma once

#include "game/prelude.h"

namespace game {

// Registers both scenes with the world and asks for the first.
void RegisterScenes();

// Build index 0: the title art, and the managers that live for the whole run.
void BuildLoadingScene();
// Build index 1: everything else.
void BuildMainScene();

}  // namespace game
