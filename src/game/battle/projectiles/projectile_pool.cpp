// The projectile templates and their pool.
#include "game/battle/projectiles/projectile_pool.h"

#include "engine/base/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_system.h"

namespace game {
namespace {

void BuildProjectile(SceneObject& object, ProjectileType type, const Data& data) {
  object.Add<ModelRenderer>(data.Get<std::string>("model"));
  if (data.Has("trail")) object.Add<ParticleSystem>(data.Get<std::string>("trail"));
  object.Add<Collider>(SphereShape{data.Get<float>("radius")}).isTrigger = true;

  auto& projectile = object.Add<Projectile>();
  projectile.type = type;
  data.Required("impactFX", projectile.impactFX);
  data.Required("impactSound", projectile.impactSound);
  data.Required("arcCurve", projectile.arcCurve);
  data.Required("minLifeSpan", projectile.minLifeSpan);
  data.Required("maxLifeSpan", projectile.maxLifeSpan);
  data.Optional("maintainUpRotation", projectile.maintainUpRotation);
  data.Check(projectile.minLifeSpan > 0 && projectile.minLifeSpan <= projectile.maxLifeSpan,
             "the life spans must be above 0 and in order");
}

}  // namespace

ProjectilePool::ProjectilePool() : GrowingPool("Projectile") {
  // Kept, so that each battle builds its pool from the file parsed once, and the start can check its names.
  Assets::ReadKeptInto(kProjectilesFile, [this](const Data& data) {
    data.Required("baseCount", baseCount);
    data.Required("increaseByAtCapacity", increaseByAtCapacity);
    data.Check(increaseByAtCapacity > 0, "\"increaseByAtCapacity\" must be above 0");
    for (const ProjectileType type : EnumValues<ProjectileType>()) {
      const Data entry = data["projectiles"][EnumName(type)];
      templates.push_back(
          {std::string(EnumName(type)), [=](SceneObject& object) { BuildProjectile(object, type, entry); }});
      // Built once off the scene, so that the file is wholly read before it is finished.
      SceneObject probe(templates.back().name);
      BuildProjectile(probe, type, entry);
    }
  });
}

void ProjectilePool::OnCreate() {
  if (instance) {
    Owner().Destroy();
  } else {
    instance = this;
  }
}

Ref<Projectile> ProjectilePool::GetProjectileFromPool(ProjectileType type) {
  const auto copy = Take(type);
  return copy ? copy->Get<Projectile>() : nullptr;
}

}  // namespace game
