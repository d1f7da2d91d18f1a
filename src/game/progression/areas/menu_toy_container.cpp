// One stand of the menu diorama.
#include "game/progression/areas/menu_toy_container.h"

#include "engine/navigation/nav_agent.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/figures/animal.h"
#include "game/battle/figures/animal_mesh_container.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/core/master_manager.h"

namespace game {

// Fills one stand with a catalogue unit and keeps its figures in place. Init looks up the unit and
// spawns it; SpawnAnimal clears the stand before it instantiates, and ResetAnimal then places,
// turns and activates the figures. Unless the stand is Moving, each figure is frozen in its pose
// over a navigation obstacle. Disabling the stand hides the unit, enabling it poses the same unit
// again, and Clear destroys it.
void MenuToyContainer::Init(int unitID, int unitRank) {
  toy = MasterManager::AnimalsContainer().GetAnimalUnit(unitID);
  rank = unitRank;
  if (toy && toy->animalType == AnimalTypes::Flying && toyBehaviour == MenuToyBehaviour::Standing) {
    toyBehaviour = MenuToyBehaviour::Lying;
  }
  SpawnAnimal();
}

void MenuToyContainer::SpawnAnimal() {
  Clear();
  if (!toy) return;
  animalPrefab = MasterManager::AnimalsContainer().InstantiateAnimal(toy->id, Owner());
  ResetAnimal();
}

void MenuToyContainer::ResetAnimal() {
  if (!animalPrefab) return;
  animalPrefab->Reset(true, rank, -1, true);
  animalPrefab->ChangePosition(Owner().Position());
  for (std::size_t index = 0; const Ref<Animal>& figure : animalPrefab->GetAnimals()) {
    figure->Activate(true);
    figure->Owner().SetRotation(Owner().Rotation());
    figure->Owner().SetActive(true);
    if (toyBehaviour != MenuToyBehaviour::Moving) PutOnDisplay(*figure, index++);
  }
}

void MenuToyContainer::PutOnDisplay(Animal& figure, std::size_t index) {
  figure.Deactivate();
  figure.Pause(true);
  // An older species has no lying pose.
  if (figure.MeshContainer()) figure.MeshContainer()->ToggleStanding(toyBehaviour != MenuToyBehaviour::Lying);

  // Figures arrive numbered from 0, so the index passes the end by at most one. Obstacles made for
  // an earlier unit are used again before new ones are added.
  if (index == obstacles_.size()) {
    obstacles_.push_back(index == 0 ? navMeshObstacle : Owner().AddChild("Obstacle").Add<NavObstacle>());
  }
  NavObstacle& obstacle = *obstacles_[index];
  obstacle.radius = figure.AnimalRadius();
  obstacle.Owner().SetPosition(figure.Position());
  obstacle.Owner().SetActive(true);
}

void MenuToyContainer::Clear() {
  // Obstacles are only switched off, so a next unit with fewer figures leaves the surplus ones
  // off.
  for (const Ref<NavObstacle>& obstacle : obstacles_) {
    if (obstacle) obstacle->Owner().SetActive(false);
  }
  if (!animalPrefab) return;
  // The member is emptied before the unit is switched off and destroyed, so a second Clear finds
  // nothing to destroy.
  SceneObject& unit = std::exchange(animalPrefab, {})->Owner();
  unit.SetActive(false);
  unit.Destroy();
}

void MenuToyContainer::OnEnable() {
  if (!animalPrefab) return;
  animalPrefab->Owner().SetActive(true);
  ResetAnimal();
}

void MenuToyContainer::OnDisable() {
  if (!animalPrefab) return;
  animalPrefab->Owner().SetActive(false);
  animalPrefab->CheckToDisable();
}

}  // namespace game
