// Pictures of units.
#include "game/battle/catalogue/portraits.h"

#include "engine/render/portrait.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"

namespace game {

// Renders a unit's portrait from its model, with the mesh level and material of its rank. The
// overload that takes an id goes through the catalogue, which calls the other one back with the
// entry.
Texture UnitPortrait(int unitID, int rank) { return MasterManager::AnimalsContainer().GetAnimalPortrait(unitID, rank); }

Texture UnitPortrait(const AnimalUnit& unit, int rank) {
  // Sharp on the largest card of a full-size canvas.
  constexpr int kPixels = 384;
  PortraitStyle style{.meshLevel = Global::GetMeshUpgradeLevel(rank), .pixels = kPixels};
  // A rank without a material leaves the style's default.
  if (const auto material = MasterManager::ArmyManager().GetMaterialForRank(rank)) style.material = *material;
  return Portrait(unit.model, style);
}

}  // namespace game
