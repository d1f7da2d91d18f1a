// The species whose perks no toy has.
#pragma once

#include "game/battle/species/legacy_animal.h"
#include "game/battle/toys/chance_toys.h"
#include "game/battle/toys/ranged_toys.h"

namespace game {

// May turn invisible at a hit, and takes no damage until it shows again. The missions do not count this.
class Animal_Chameleon : public LegacyAnimal {
 public:
  float chanceToBeInvisible = 0, timeInvisible = 3;
  // Stealth over the progress of an invisibility.
  Curve chameleonInvisbleCurve;
  Ref<SceneObject> invisibleFX;

  void Configure(const Data& perk) override;
  void Activate() override;
  bool DamageFinalHit(float amount, const Ref<Animal>& aggressor, AnimalTypes damageType) override;
  void StartBeingInvible();
  void StopBeingInvible();

 protected:
  void CleanUp() override;

 private:
  Routine InivisibleRoutine();

  bool isInvisble_ = false;
  float invisbleTimer_ = 0;
  RoutineHandle inivisibleRoutine_;
};

// Follows every attack with a second.
class Animal_Chicken : public LegacyAnimal {
 public:
  float attackOffsetTime = 0;

  void Configure(const Data& perk) override;
  void UseSpecial() override;
  void Die() override;

 protected:
  void StartAttack() override;

 private:
  Routine SecondAttack();

  RoutineHandle secondAttackCoroutine_;
};

// Some of its shots leave a pool of poison.
class Animal_Cobra : public LegacyAnimal_Ranged {
 public:
  Template poisonPoolPrefab;
  FXTypes poisonPoolFX = FXTypes::None;
  float poisonPoolRange = 0, poisonPoolLifespan = 0, chanceToUsePerk = 0;

  void Configure(const Data& perk) override;
  void Attack() override;
  void UseSpecial() override;
};

// May replace an attack by a chomp that stuns the target and heals the crocodile.
class Animal_Crocodile : public Legacy<PerkMoveToy> {
 public:
  float chanceToChomp = 0, percentHealed = 0;
  // Whether the heal is a part of its full health, or else of the chomp's damage.
  bool basedOnHealth = false;
  StunLevels chompStunLevel{};
  Ref<SceneObject> chompFX, healFX;

  Animal_Crocodile() : Legacy("BigAttack", SoundName("Perk_Crocodile")) {
    PerkEvent("Chomp", &Animal_Crocodile::Chomp);
  }
  void Configure(const Data& perk) override;
  void Chomp();

 protected:
  void StartAttack() override { AttackOrUseSpecial(RollPerkStrictly(chanceToChomp)); }
};

// May spit a fan of poison in place of a shot.
class Animal_Komodo : public Legacy<Toy_LizardLauncher> {
 public:
  Animal_Komodo() {
    extraProjectileCount = 4;
    chanceToUsePerk = 0;
  }
  void Attack() override { RollPerk(chanceToUsePerk) ? UseSpecial() : Animal_Ranged::Attack(); }
  void UseSpecial() override;
  void Spit();
};

// Now and then draws into its shell, where hits do less. The missions do not count this.
class Animal_Turtle : public LegacyAnimal {
 public:
  float chanceToShellUp = 0, shellDamageModifier = 1;
  float timeBetweenChecksToShellUp = 1, timeDuringShell = 3;
  Ref<SceneObject> shellFX;

  void Configure(const Data& perk) override;
  void Activate() override;
  bool DamageFinalHit(float amount, const Ref<Animal>& aggressor, AnimalTypes damageType) override;
  void ShellUp();
  void ShellDown();

 private:
  Routine ShellCheckRoutine();

  bool isShelled_ = false;
  RoutineHandle shellCheckRoutine_;
};

}  // namespace game
