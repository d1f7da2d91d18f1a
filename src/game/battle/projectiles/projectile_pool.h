// The ready-made projectiles of every kind.
#pragma once

#include "game/battle/projectiles/growing_pool.h"
#include "game/battle/projectiles/projectile.h"

namespace game {

inline constexpr std::string_view kProjectilesFile = "units/projectiles.json";

// A new pool has the templates and sizes of kProjectilesFile; Initialise builds the copies.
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
