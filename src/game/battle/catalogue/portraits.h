// Pictures of units for cards and lists, rendered from their models when first drawn.
#pragma once

#include "engine/render/texture.h"

namespace game {

struct AnimalUnit;

// The kind with the gear and finish of the rank, on a transparent square: `image.texture = UnitPortrait(id, rank)`.
// No picture, with a log line, for an unknown id.
engine::Texture UnitPortrait(int unitID, int rank = 1);
engine::Texture UnitPortrait(const AnimalUnit& unit, int rank = 1);

}  // namespace game
