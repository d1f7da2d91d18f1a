// Pictures of units for cards and lists, rendered from their models when first drawn.
#pragma once

#include <memory>

namespace engine {
class Texture;
}

namespace game {

struct AnimalUnit;

// The kind with the gear and finish of the rank, on a transparent square: `image.texture = UnitPortrait(id, rank)`.
// Null, with a log line, for an unknown id.
std::shared_ptr<const engine::Texture> UnitPortrait(int unitID, int rank = 1);
std::shared_ptr<const engine::Texture> UnitPortrait(const AnimalUnit& unit, int rank = 1);

}  // namespace game
