// Builds the scene objects of a unit from its file.
#pragma once

#include "game/battle/catalogue/animal_unit.h"

namespace game {

// Sets the entry's template, with its footprint, figure count and model. The rest of the entry must be read already.
void AttachUnitTemplate(const Data& data, const Data& defaults, AnimalUnit& unit);

}  // namespace game
