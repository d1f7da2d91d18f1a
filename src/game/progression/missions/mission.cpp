// One daily mission.
#include "game/progression/missions/mission.h"

#include "game/battle/catalogue/animals_container.h"
#include "game/core/master_manager.h"
#include "game/ui/localisation/loc_manager.h"

namespace game {

// Names the mission's target for display: the localised catalogue name for a KillSpecificAnimals
// mission, and the untranslated word "any" for other types.
std::string Mission::CurrentTargetAsString() const {
  if (missionID != Missions::KillSpecificAnimals) return "any";
  return LocManager::Instance().Get(MasterManager::AnimalsContainer().GetAnimalName(animal));
}

}  // namespace game
