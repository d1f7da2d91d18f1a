// A light fighter for a menu diorama, which needs none of the battle's machinery.
#pragma once

#include <vector>

#include "engine/render/material.h"
#include "game/battle/effects/fx_types.h"
#include "game/prelude.h"

namespace game {

class MenuDiorama;

// The player's fighters cannot be hurt. A beaten enemy drops coins and starts again from its spawn point.
class Animal_Menu : public Component {
 public:
  float health = 10, damage = 4, attackRange = 0.3f;
  float walkingMovementSpeed = 2, attackingMovementSpeed = 1, slowdownDistance = 1;
  float retreatTime = 1;
  Ref<NavAgent> agent;
  Ref<Animator> animator;
  std::vector<Ref<ModelRenderer>> renderers;
  Material playerMaterial, enemyMaterial{.enemy = true};
  FXTypes deathFX = FXTypes::EnemyDeathSmall;
  Ref<SceneObject> deathPivot;
  Ref<Animal_Menu> target;

  void Initialise(bool isPlayer, MenuDiorama& diorama, SceneObject& spawnPoint);
  void Activate();
  // For the attack clip's hit event.
  void Attack();
  // Gives up a target that is farther than that from the spawn point.
  void CheckTarget(float distance);

  void Update() override;

 private:
  void ResetToSpawn();
  void Retreat();

  Ref<MenuDiorama> diorama_;
  Ref<SceneObject> spawnPoint_;
  bool isPlayer_ = false, attacking_ = false;
  float retreatTimer_ = 0, currentHealth_ = 0;
};

}  // namespace game
