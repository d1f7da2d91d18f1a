// The ready-made projectiles of every kind.
#pragma once

#include "game/battle/projectiles/growing_pool.h"
#include "game/battle/projectiles/projectile.h"

namespace game {

inline constexpr std::string_view kProjectilesFile = "units/projectiles.json";

// What kProjectilesFile holds: the pool's sizes, and what each kind's copies are built of.
struct ProjectileRecipes {
  struct Recipe {
    std::string model;
    std::optional<std::string> trail;
    float radius = 0;
    FXTypes impactFX = FXTypes::None;
    std::string impactSound;
    Curve arcCurve;
    float minLifeSpan = 1, maxLifeSpan = 1;
    bool maintainUpRotation = false;
  };

  int baseCount = 0, increaseByAtCapacity = 0;
  EnumArray<ProjectileType, Recipe> recipes;
};
// Refuses a model or trail that is not there, with the nearest names.
void Read(const Data& data, ProjectileRecipes::Recipe& recipe);
void Read(const Data& data, ProjectileRecipes& recipes);

// A new pool has the templates and sizes of the recipes, read once a run; Initialise builds the copies.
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
