// A shot's flight and impact.
#include "game/battle/projectiles/projectile.h"

#include "engine/physics/collider.h"
#include "game/art/sound_names.h"
#include "game/battle/effects/fx_master.h"
#include "game/battle/figures/animal.h"
#include "game/battle/flow/battle_manager.h"
#include "game/battle/projectiles/clouds.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"

namespace game {
namespace {

// Launches a pooled shot, carries it along its arc and settles what it touches. Initialise fixes
// the start, the distances and the speed; LateUpdate then moves the shot until its time runs out
// or the trigger callback meets an enemy or the ground. That callback either explodes or hits the
// one figure, reading the options armed after the launch. Both endings switch the object off,
// which frees the copy for the pool.
constexpr Vec3 kOnGround{1, 0, 1};
// The arcs are drawn for muzzles up to this height. From a higher one, a boss's say, they would pass over every head.
constexpr float kHighestMuzzle = 0.65f;

}  // namespace

void Projectile::OnCreate() { Owner().Get<Collider>()->onTriggerEnter.Subscribe(this, &Projectile::OnTriggerEnter); }

void Projectile::Initialise(float speed, Vec3 targetPos, Animal& owner, float damage, const SceneObject& startPivot) {
  isPlayer_ = owner.isPlayer;
  damage_ = damage;
  options_ = {};
  distanceTravelled_ = timeAlive_ = 0;

  const Vec3 start = startPivot.Position();
  startHeight_ = start.y;
  distance_ = glm::distance(start, targetPos);
  groundDistance_ = glm::length((targetPos - start) * kOnGround);
  // Over 10 units with life spans of 0.5 and 2, the speed is held between 5 and 20, whatever the
  // caller asks for.
  speed_ = std::clamp(speed, distance_ / maxLifeSpan, distance_ / minLifeSpan);
  Owner().SetPosition(start);
  Owner().SetRotation(LookRotation((targetPos - start) * (maintainUpRotation ? kOnGround : Vec3(1))));
}

void Projectile::InitialisePoison(float duration) {
  options_.poisonOnImpact = true;
  options_.poisonDuration = duration;
}

void Projectile::InitialisePoisonPool(Template poisonPrefab, FXTypes poisonPFX, float duration, float lifespan,
                                      float range) {
  options_.poisonPool = {std::move(poisonPrefab), poisonPFX, lifespan, range};
  // InitialisePoison writes the same duration, so if a shot is armed with both, the later call
  // decides it for both.
  options_.poisonDuration = duration;
}

void Projectile::LateUpdate() {
  if (MasterManager::Paused() || !MasterManager::BattleManager().BattleInProgress()) return;
  timeAlive_ += Time::Delta();
  // A shot that has met nothing by now goes back without effect, sound or damage.
  if (timeAlive_ >= maxLifeSpan) return Owner().SetActive(false);

  const Vec3 step = Owner().Forward() * kOnGround * (Time::Delta() * speed_);
  distanceTravelled_ += glm::length(step);
  Vec3 position = Owner().Position() + step;
  // A shot straight down covers no ground, so a whole of 0 counts as a finished flight instead of
  // a divisor.
  const auto progress = [this](float whole) { return whole > 0 ? distanceTravelled_ / whole : 1; };
  // From a muzzle at 2 the base sinks to 0.65 and is at 1.325 halfway; a muzzle at 0.5 keeps 0.5
  // throughout.
  const float baseHeight = Lerp(startHeight_, std::min(startHeight_, kHighestMuzzle), progress(groundDistance_));
  position.y = baseHeight + arcCurve.Evaluate(progress(distance_));
  Owner().SetPosition(position);
}

void Projectile::OnTriggerEnter(Collider& other) {
  const auto figure = other.Owner().tag == "Animal" ? other.Owner().Get<Animal>() : nullptr;
  // Figures of the shot's own side let it through, and so does anything else that is not on the
  // ground layer.
  if (figure ? figure->isPlayer == isPlayer_ : other.Owner().layer != Global::GroundLayer) return;

  const Vec3 position = Owner().Position();
  FXMaster::EmitFX(options_.explosion ? options_.explosion->effect : impactFX, position);
  Audio::Play(SoundName::OfRecord(impactSound));
  if (options_.explosion) {
    Explode();
  } else if (figure) {
    HitFigure(*figure);
  }
  Owner().SetActive(false);
}

void Projectile::Explode() {
  const auto& stun = options_.stun;
  for (const auto& enemy : MasterManager::BattleManager().GetEnemies(isPlayer_)) {
    // Height is left out, so an enemy above the blast is caught too; one exactly at the radius is
    // not.
    if (!enemy || glm::length((enemy->Position() - Owner().Position()) * kOnGround) >= options_.explosion->radius) {
      continue;
    }
    if (stun && Random().Value() <= stun->chance) enemy->Stun(StunTime(stun->level));
    enemy->Damage(damage_, {}, AnimalTypes::Meelee);
  }
}

void Projectile::HitFigure(Animal& figure) {
  if (options_.stun) figure.Stun(StunTime(options_.stun->level));
  if (options_.poisonOnImpact) figure.Poison(options_.poisonDuration);
  if (const auto& pool = options_.poisonPool) {
    SceneObject& puddle = Instantiate(pool->prefab);
    // The puddle lies at height 0 under the impact, however high the figure was hit.
    puddle.SetPosition(Owner().Position() * kOnGround);
    puddle.Get<PoisonCloud>()->Initialise(options_.poisonDuration, pool->lifespan, pool->range, pool->effect,
                                          isPlayer_);
  }
  figure.Damage(damage_, {}, AnimalTypes::Ranged);
}

}  // namespace game
