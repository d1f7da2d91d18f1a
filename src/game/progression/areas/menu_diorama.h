// The scene behind the main menu: the player's strongest toys on their stands, and the idle chest.
#pragma once

#include <vector>

#include "game/battle/effects/fx_types.h"
#include "game/prelude.h"

namespace game {

class Animal;
class AnimalPrefabContainer;
class MenuToyContainer;

class MenuDiorama : public Component {
 public:
  // The one created last.
  static inline Ref<MenuDiorama> activeInstance;

  std::vector<Ref<MenuToyContainer>> menuToyContainers;
  Ref<SceneObject> enemySpawnPoint, playerDefensePoint;
  int enemySpawnCount = 0, playerSpawnCount = 0;
  float playerTargetDistance = 4;
  Ref<Animator> chestAnimator;
  FXTypes coinFX = FXTypes::MenuCoinDeath;
  float coinWaitTime = 0.6f, coinLifeSpan = 1.4f;
  float chanceToSpawnUnlockableAnimal = 0.5f;
  int levelLookAhead = 50;

  void Initialise();
  void Activate();
  void Resume();
  void SpawnToys();

  static bool ShouldPlayDioramaAudio();
  void CheckAudio();
  void DisableAudio();

  void ShowCoinFX(Vec3 position);

  // The skirmish.
  void OnEnemyDie();
  Ref<AnimalPrefabContainer> SpawnAnimal(bool isPlayer);
  void UpdateTargets();
  Ref<Animal> GetTargetForPlayer() const;
  Ref<Animal> GetTargetForEnemy() const;
  Vec3 GetDefencePointPosition() const;

  void OnCreate() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Coin {
    Ref<SceneObject> effect;
    float elapsed = 0;
    bool collected = false;
  };

  struct Toy {
    int id = -1, rank = 1;
    bool operator==(const Toy&) const = default;
  };

  // As many as there are stands, the smallest first.
  std::vector<Toy> StrongestToys() const;
  void UpdateCoins();
  // Those of the filled slots, the player's first.
  std::vector<Ref<AnimalPrefabContainer>> SkirmishUnits() const;

  std::vector<Toy> shownToys_;
  std::vector<Coin> coins_;
  std::vector<Ref<AnimalPrefabContainer>> enemies_, friendlyAnimals_;
  bool initialised_ = false, isActivated_ = false;
};

}  // namespace game
