// The projectile templates and their pool.
#include "game/battle/projectiles/projectile_pool.h"

#include "engine/base/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/particle_system.h"

namespace game {
namespace {

using Recipe = ProjectileRecipes::Recipe;

// Turns the recipes file into templates that the growing pool can copy. The Read functions fill
// and check the recipes, the constructor loads them and adds one template per projectile type, and
// each template carries a function that has Build equip the object it is given. Templates go in by
// enumeration order, because the pool finds a kind's copies by its number.
void Build(SceneObject& object, ProjectileType type, const Recipe& recipe) {
  object.Add<ModelRenderer>(recipe.model);
  if (recipe.trail) object.Add<ParticleSystem>(*recipe.trail);
  object.Add<Collider>(SphereShape{recipe.radius}).isTrigger = true;

  auto& projectile = object.Add<Projectile>();
  projectile.type = type;
  projectile.impactFX = recipe.impactFX;
  projectile.impactSound = recipe.impactSound;
  projectile.arcCurve = recipe.arcCurve;
  projectile.minLifeSpan = recipe.minLifeSpan;
  projectile.maxLifeSpan = recipe.maxLifeSpan;
  projectile.maintainUpRotation = recipe.maintainUpRotation;
}

}  // namespace

void Read(const Data& data, ProjectileRecipes::Recipe& recipe) {
  data.Required("model", recipe.model);
  Model::Require(data["model"], "", recipe.model);
  data.Optional("trail", recipe.trail);
  if (recipe.trail) ParticleEffect::Require(data["trail"], *recipe.trail);
  data.Required("radius", recipe.radius);
  data.Required("impactFX", recipe.impactFX);
  data.Required("impactSound", recipe.impactSound);
  data.Required("arcCurve", recipe.arcCurve);
  data.Required("minLifeSpan", recipe.minLifeSpan);
  data.Required("maxLifeSpan", recipe.maxLifeSpan);
  data.Optional("maintainUpRotation", recipe.maintainUpRotation);
  // Projectile divides the flight's distance by both spans and clamps the speed between the
  // results, so neither may be 0 and the smaller must come first.
  data.Check(recipe.minLifeSpan > 0 && recipe.minLifeSpan <= recipe.maxLifeSpan,
             "the life spans must be above 0 and in order");
}

void Read(const Data& data, ProjectileRecipes& recipes) {
  data.Required("baseCount", recipes.baseCount);
  data.Required("increaseByAtCapacity", recipes.increaseByAtCapacity);
  // Growing by 0 would add no copy, and Grow would then ask for one past the end of the list.
  data.Check(recipes.increaseByAtCapacity > 0, "\"increaseByAtCapacity\" must be above 0");
  data.Required("projectiles", recipes.recipes);
}

ProjectilePool::ProjectilePool() : GrowingPool("Projectile") {
  const auto& file = Assets::Load<ProjectileRecipes>(kProjectilesFile);
  baseCount = file.baseCount;
  increaseByAtCapacity = file.increaseByAtCapacity;
  for (const ProjectileType type : EnumValues<ProjectileType>()) {
    // The function holds its own copy of the type and the recipe, so it does not refer back to the
    // loop or the loaded file.
    templates.push_back({std::string(EnumName(type)),
                         [type, recipe = file.recipes[type]](SceneObject& object) { Build(object, type, recipe); }});
  }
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
  // Take gives nothing for a type the pool has no list for, as before Initialise, so the copy is
  // tested before its component is fetched.
  return copy ? copy->Get<Projectile>() : nullptr;
}

}  // namespace game
