// The ready-made projectiles of every kind.
#pragma once

#include "game/battle/projectiles/growing_pool.h"
#include "game/battle/projectiles/projectile.h"

namespace game {

// A new pool has the templates and sizes of assets/units/projectiles.json; Initialise builds the copies.
class ProjectilePool : public GrowingPool<ProjectileType> {
 public:
  static inline Ref<ProjectilePool> instance;
  static ProjectilePool& Instance() { return *instance; }

  ProjectilePool();

  // Both give an inactive copy.
  Ref<Projectile> GetProjectileFromPool(ProjectileType type);
  Ref<Projectile> IncreasePoolSize(ProjectileType type) { return Grow(type)->Get<Projectile>(); }

  void OnCreate() override;
};

}  // namespace game
