// A pooled shot. It flies in an arc to where its target stood, and hits the first enemy or ground that it touches.
#pragma once

#include "game/battle/effects/fx_types.h"
#include "game/battle/figures/figure_enums.h"

namespace game {

class Animal;

NAMED_ENUM(ProjectileType, Barrell, Nut, Faeces, Bamboo, Spit, Laser, Poison)

class Projectile : public Component {
 public:
  ProjectileType type{};
  FXTypes impactFX = FXTypes::None;
  std::string impactSound;
  // Height above the start over the flight's progress.
  Curve arcCurve;
  // The speed is clamped so that the flight lasts between these.
  float maxLifeSpan = 1, minLifeSpan = 1;
  // Turns about the vertical only, instead of looking at the end point.
  bool maintainUpRotation = false;

  // Launching clears the options, so arm them afterwards.
  void Initialise(float speed, Vec3 targetPos, Animal& owner, float damage, const SceneObject& startPivot);
  // The chance is for explosions, per figure; a single hit always stuns.
  void InitialiseStun(StunLevels stunLevel, float chanceToStun) { options_.stun = {stunLevel, chanceToStun}; }
  void InitialiseExploding(float explosionRadius, FXTypes explosionPFX) {
    options_.explosion = {explosionRadius, explosionPFX};
  }
  void InitialisePoison(float duration);
  void InitialisePoisonPool(Template poisonPrefab, FXTypes poisonPFX, float duration, float lifespan, float range);

  void OnCreate() override;
  void LateUpdate() override;

 private:
  struct Stun {
    StunLevels level;
    float chance;
  };
  struct Explosion {
    float radius;
    FXTypes effect;
  };
  struct PoisonPool {
    Template prefab;
    FXTypes effect;
    float lifespan, range;
  };
  struct Options {
    std::optional<Stun> stun;
    std::optional<Explosion> explosion;
    std::optional<PoisonPool> poisonPool;
    bool poisonOnImpact = false;
    float poisonDuration = 0;
  };

  void OnTriggerEnter(Collider& other);
  void Explode();
  void HitFigure(Animal& figure);

  Options options_;
  // The owner's side, which outlasts the owner.
  bool isPlayer_ = false;
  float damage_ = 0, speed_ = 0, distance_ = 0, groundDistance_ = 0, distanceTravelled_ = 0, timeAlive_ = 0,
        startHeight_ = 0;
};

}  // namespace game
