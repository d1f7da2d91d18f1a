// Builds what a battle needs: its managers and pools, and the field on which it is fought.
#pragma once

#include "game/prelude.h"

namespace game {

class MasterManager;

// Adds the army, battle and input managers and every pool below the master manager's object, which is always active.
void BuildBattleManagers(MasterManager& master);
// Adds the floor, the fight area and the camera rig to the game area's root. Returns the battle camera.
Camera& BuildBattlefield(SceneObject& gameArea);

}  // namespace game
