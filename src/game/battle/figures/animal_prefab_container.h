// A unit: one or more figures of one kind and rank, with its side and its place on the grid.
#pragma once

#include <optional>

#include "game/art/sound_names.h"
#include "game/battle/army/unit_container.h"
#include "game/prelude.h"

namespace game {

// What a merge into `rank` sounds like.
SoundName UpgradeSound(int rank);

class Animal;
class GridElement;
struct SavedAnimCurve;

// Built once per copy and reset for every placement.
class AnimalPrefabContainer : public Component {
 public:
  enum class MaterialState { Plain, Bronze, Silver, Gold, Galaxy };

  // The footprint in tiles: width, depth.
  Vec2i size{1, 1};
  std::vector<Ref<Animal>> animals;
  // By which input picks the unit; on until the battle starts.
  Ref<Collider> gridCollider;
  Ref<SceneObject> starsPopupTransform;
  const SavedAnimCurve* sheenCurve = nullptr;
  // The figures' scale by rank - 1. Ranks past the table use its last entry.
  std::vector<float> animalScalesFloat{0.75f, 0.9f, 1.1f, 1.15f, 1.175f, 2};
  // A look for each rank - 1, for designers' use. What a figure really wears comes from the army.
  std::vector<MaterialState> animalMaterialState{
      MaterialState::Plain,  MaterialState::Plain, MaterialState::Bronze, MaterialState::Bronze, MaterialState::Silver,
      MaterialState::Silver, MaterialState::Gold,  MaterialState::Gold,   MaterialState::Galaxy, MaterialState::Galaxy};

  bool isBoss = false;
  // Made at the first placement, and kept up to date from then on.
  std::optional<UnitLoccationContainer> unitLoccationContainer;
  std::vector<Ref<GridElement>> filledTiles;
  Vec2i anchorTile, pivotTile;

  int ID() const { return id_; }
  // -1 for a unit that nobody owns.
  int ArmyID() const { return armyID_; }
  int Rank() const { return rank_; }
  bool IsPlayer() const { return isPlayer_; }
  Vec2i AnimalSize() const { return size; }
  const std::vector<Ref<Animal>>& GetAnimals() const { return animals; }
  MaterialState GetMaterialState(int rank) const { return animalMaterialState.at(rank - 1); }
  // The first figure.
  Ref<Animal> GetAnimalScript() const;
  const Ref<SceneObject>& StarsPopupTransform() const { return starsPopupTransform; }
  // Whether its placement record says so: only such a unit pays by milestones.
  bool IsPlacedAsBoss() const { return unitLoccationContainer && unitLoccationContainer->isBoss; }

  void Initialise(int id, bool boss);
  // A boss starts its drop here, or once its object is switched on.
  void Reset(bool isPlayer, int rank, int armyID = -1, bool isMenuAnimal = false);
  void Upgrade(int newRank, bool playSound);
  void ChangePosition(Vec3 position);

  void PlaceAnimal(std::vector<Ref<GridElement>> tiles, Vec2i anchor, Vec2i pivot, bool addToFormation,
                   bool playerGrid);
  void PlaceAnimalOffGrid(Vec3 position, bool isPlayer);
  void RemoveFromGrid(bool selfDestruct);
  void Disable();
  // Disables the unit once all its figures are dead.
  void CheckToDisable();
  void DisableGridCollider();

  void StartSheening();
  void StopSheening();
  void PickupAnimal();
  void ShowPlacePFX();
  void ShowMergePFX();
  void GoToPreviewPose();

  // Pays the milestones that a boss's lost health has reached.
  void UpdateBossHealth();

  void OnEnable() override;

 private:
  void StartBossDrop();
  void Record();
  void JoinBattle();
  void LeaveField() const;
  void SetScaleInPlace(float scale);
  void PayMilestone(int sections);
  Routine Sheen();
  Routine Shrink();

  int id_ = 0, armyID_ = -1, rank_ = 1;
  bool isPlayer_ = false;
  std::vector<Vec3> startingOffsets_;
  Vec3 startingSize_{1};
  bool sheening_ = false, dropPending_ = false;
  int bossRewardsDropped_ = 0, queuedSizeDrops_ = 0;
  RoutineHandle sheenRoutine_, shrinkRoutine_;
};

}  // namespace game
