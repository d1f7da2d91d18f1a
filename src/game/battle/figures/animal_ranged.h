// The bases of the unit kinds that shoot or fly. For targeting, the catalogue's type counts and not the class.
#pragma once

#include "game/battle/figures/animal.h"
#include "game/battle/projectiles/projectile.h"

namespace game {

// What a figure needs to shoot.
class Launcher {
 public:
  ProjectileType projectileType{};
  float projectileSpeed = 0;
  Ref<SceneObject> projectilePivot;

 protected:
  // Reads the kind and speed; shots leave from the figure's Ability pivot.
  void ConfigureLauncher(const Data& perk, const Animal& owner);
  // Sets currentProjectile_, and tells whether the pool had one.
  bool Launch(Animal& owner, Vec3 point, float damage);
  // Without a target it takes no projectile.
  bool LaunchAtTarget(Animal& owner);

  // Of the last shot, for arming it.
  Ref<Projectile> currentProjectile_;
};

class Animal_Ranged : public Animal, public Launcher {
 public:
  void Configure(const Data& perk) override { ConfigureLauncher(perk, *this); }
  // The shot carries the plain damage: buffs do not change it.
  void Attack() override { LaunchAtTarget(*this); }

 protected:
  void StartAttack() override;
};

// Fights like any melee figure; its visual is lifted, and its catalogue type keeps most melee enemies off it.
class Animal_Flying : public Animal {};

}  // namespace game
