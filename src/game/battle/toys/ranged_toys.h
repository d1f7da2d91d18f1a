// The toys that shoot.
#pragma once

#include "game/art/sound_names.h"
#include "game/battle/figures/animal_ranged.h"

namespace game {

// Follows every shot with a second.
class Toy_ArmySquad : public Animal_Ranged {
 public:
  float nutOffsetTime = 0;
  Ref<SceneObject> doubleShotFX;

  void Configure(const Data& perk) override;
  void UseSpecial() override;

 protected:
  void StartAttack() override;

  SoundName perkSound_ = "Perk_ArmySquad";

 private:
  Routine SecondNut();
};

// Its shells always explode; with the perk the blast may also stun.
class Toy_ArmyTank : public Animal_Ranged {
 public:
  float explosionRadius = 0, chanceToStun = 0;
  FXTypes explosionFX = FXTypes::None;
  StunLevels stunLevel{};

  void Configure(const Data& perk) override;
  void Attack() override;
  void UseSpecial() override;

 protected:
  SoundName shotSound_ = "Ranged_Tank";
};

// Leaves a toxic cloud when it dies.
class Toy_CombatJOE : public Animal_Ranged {
 public:
  Template toxicCloudPrefab;
  FXTypes toxicCloudFX = FXTypes::None;
  float toxicCloudDPS = 0, toxicCloudRange = 0, toxicCloudLifespan = 0;
  Ref<SceneObject> muzzleFlashFX;
  float timeMuzzleFxActive = 0.5f;

  void Configure(const Data& perk) override;
  void Die() override;
  void UseSpecial() override;

 protected:
  void StartAttack() override;

  SoundName perkSound_ = "Perk_CombatJoe";

 private:
  Routine FlashMuzzle();

  RoutineHandle muzzleFlash_;
};

// May fire a fanned volley in place of a shot.
class Toy_LizardLauncher : public Animal_Ranged {
 public:
  int extraProjectileSpreadDegrees = 15, extraProjectileCount = 2;
  float chanceToUsePerk = 0.15f;

  void Configure(const Data& perk) override;
  void Attack() override;
  void UseSpecial() override;

 protected:
  // Calls `arm`, if given, after each launch. Needs a target.
  void FireVolley(const Action& arm = {});

  SoundName perkSound_ = "Perk_LaserLizard";
};

}  // namespace game
