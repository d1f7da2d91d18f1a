// One stand of the menu diorama.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class NavObstacle;
}

namespace game {

class Animal;
class AnimalPrefabContainer;
struct AnimalUnit;

class MenuToyContainer : public Component {
 public:
  NAMED_MEMBER_ENUM(MenuToyBehaviour, Standing, Lying, Moving)

  MenuToyBehaviour toyBehaviour = MenuToyBehaviour::Standing;
  const AnimalUnit* toy = nullptr;
  int rank = 1;
  // Goes under the first figure; further figures get ones of their own.
  Ref<NavObstacle> navMeshObstacle;
  Ref<AnimalPrefabContainer> animalPrefab;

  void Init(int unitID, int unitRank);
  void SpawnAnimal();
  void ResetAnimal();
  void Clear();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Clear(); }

 private:
  void PutOnDisplay(Animal& figure, std::size_t index);

  std::vector<Ref<NavObstacle>> obstacles_;
};

}  // namespace game
