// The level's name between the sizes of the two armies, as the set-up and the battle both show it.
#pragma once

#include "game/ui/kit/widget.h"

namespace game {

// Bind its UILocLabelBase.
kit::Widget LevelPlate();
// Each lies over one end of the plate. Bind its Text.
kit::Widget ArmyCount(bool player);

}  // namespace game
