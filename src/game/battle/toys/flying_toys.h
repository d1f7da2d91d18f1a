// The toys that fight from the air.
#pragma once

#include "game/art/sound_names.h"
#include "game/battle/effects/fx_types.h"
#include "game/battle/figures/animal_ranged.h"

namespace game {

// Blows itself up with its first hit, so it makes no boss. From its perk rank it heads for targets from farther away.
class Toy_DinoMite : public Animal_Flying {
 public:
  float upgradedTargetSelectionRange = 0, upgradedTargetSelectionRangeMultiplier = 1;
  // Whether the multiplier applies, or else the range.
  bool usePercent = false;

  void Configure(const Data& perk) override;
  void Activate() override;
  void UseSpecial() override;
  void Attack() override;

 protected:
  void WidenRange();

  SoundName explosionSound_ = "Perk_DinomiteExplode";
  FXTypes explosionFX_ = FXTypes::BarrelBurstMedium;
};

// Heals when its hit kills. Its hits pass by the target's dodges and other reactions.
class Toy_Drone : public Animal_Flying {
 public:
  float percentHealed = 0.5f;
  Ref<SceneObject> PerkFX;

  void Configure(const Data& perk) override;
  void Attack() override;
  void UseSpecial() override;

 protected:
  SoundName perkSound_ = "Perk_Drones";
};

// Hunts the enemy with the least health, and marks it.
class Toy_Helicopter : public Animal_Flying {
 public:
  float targetUpdateFrequency = 0;
  Ref<SceneObject> attackFX;

  void Configure(const Data& perk) override;

 protected:
  Ref<Animal> FindTarget() override;
  void Move() override;
  void StartAttack() override;
  void CleanUp() override;
  // After each periodic choice.
  virtual void MarkTarget();

 private:
  void HideMarker();

  float targetUpdateTimer_ = 0;
  bool isTargetingWeakestEnemy_ = false;
  Ref<SceneObject> lastTarget_;
};

}  // namespace game
