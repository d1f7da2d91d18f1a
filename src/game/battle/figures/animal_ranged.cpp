// Shooting.
#include "game/battle/figures/animal_ranged.h"

#include "engine/base/data.h"
#include "game/art/sound_names.h"
#include "game/battle/projectiles/projectile_pool.h"

namespace game {

// Sets up a shooter from its perk data and fires pooled projectiles; ConfigureLauncher has to come
// before a launch, which dereferences the pivot it sets.
void Launcher::ConfigureLauncher(const Data& perk, const Animal& owner) {
  perk.Required("projectileType", projectileType);
  perk.Required("projectileSpeed", projectileSpeed);
  projectilePivot = owner.PfxPivotObjects()[PfxPivots::Ability];
}

bool Launcher::Launch(Animal& owner, Vec3 point, float damage) {
  currentProjectile_ = ProjectilePool::Instance().GetProjectileFromPool(projectileType);
  if (!currentProjectile_) return false;
  // The shot gets its target point and damage before it is switched on.
  currentProjectile_->Initialise(projectileSpeed, point, owner, damage, *projectilePivot);
  currentProjectile_->Owner().SetActive(true);
  return true;
}

bool Launcher::LaunchAtTarget(Animal& owner) {
  // Cleared first, so that without a target no earlier shot is left to arm.
  currentProjectile_ = nullptr;
  return owner.TargetAnimal() && Launch(owner, owner.TargetAnimal()->Position(), owner.damage);
}

void Animal_Ranged::StartAttack() {
  Audio::Play("SFX_Ranged");
  Animal::StartAttack();
}

}  // namespace game
