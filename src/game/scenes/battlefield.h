// Builds what a battle needs: its managers and pools, and the field on which it is fought.
#pragma once

#include "game/prelude.h"

namespace game {

class MasterManager;

// assets/battle/fight_area.json: where the grids stand.
struct FightAreaSettings {
  float distanceBetweenGrids = 0, bossDistanceFromPlayerGrid = 0;
  // How high a unit held over a grid floats.
  float previewHeight = 0;
};

void Read(const Data& data, FightAreaSettings& settings);

// Adds the army, battle and input managers and every pool below the master manager's object, which is always active.
void BuildBattleManagers(MasterManager& master);
// Adds the floor, the fight area and the camera rig to the game area's root. Returns the battle camera.
Camera& BuildBattlefield(SceneObject& gameArea);

}  // namespace game
