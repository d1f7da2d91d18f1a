// The second shot, the shell, the cloud and the volley.
#include "game/battle/toys/ranged_toys.h"

#include "engine/base/data.h"
#include "game/art/sound_names.h"
#include "game/battle/effects/effect_object.h"
#include "game/battle/projectiles/clouds.h"

namespace game {

// Adds perks to the ordinary ranged attack: a delayed second shot, exploding shells that may stun,
// a toxic cloud left at death and a fanned volley. The overrides of StartAttack, Attack and Die
// decide when the perk applies, and UseSpecial carries it out. The shell's perk works on
// currentProjectile_, so the base attack has to run before it. The volley, by contrast, takes the
// place of the base attack.
void Toy_ArmySquad::Configure(const Data& perk) {
  Animal_Ranged::Configure(perk);
  perk.Required("nutOffsetTime", nutOffsetTime);
  doubleShotFX = AddPerkEffect(perk, "doubleShotFX");
}

void Toy_ArmySquad::StartAttack() {
  Animal_Ranged::StartAttack();
  if (CanUsePerk()) UseSpecial();
}

void Toy_ArmySquad::UseSpecial() {
  Animal::UseSpecial();
  Audio::Play(perkSound_);
  Restart(doubleShotFX);
  StartRoutine(SecondNut());
}

Routine Toy_ArmySquad::SecondNut() {
  co_await WaitSeconds(nutOffsetTime);
  // Calls the base attack directly. Going through this class's StartAttack would start another
  // routine, and so a further shot, for as long as the perk is usable.
  Animal_Ranged::StartAttack();
}

void Toy_ArmyTank::Configure(const Data& perk) {
  Animal_Ranged::Configure(perk);
  perk.Required("explosionRadius", explosionRadius);
  perk.Required("explosionFX", explosionFX);
  perk.Required("stunLevel", stunLevel);
  perk.Required("chanceToStun", chanceToStun);
}

void Toy_ArmyTank::Attack() {
  Animal_Ranged::Attack();
  Audio::Play(shotSound_);
  // The base attack may leave no projectile, and then there is nothing to load with an explosion
  // or a stun.
  if (!currentProjectile_) return;
  currentProjectile_->InitialiseExploding(explosionRadius, explosionFX);
  if (CanUsePerk()) UseSpecial();
}

void Toy_ArmyTank::UseSpecial() {
  // A boss's shell still explodes, since Attack has set that up already, but it gets no stun.
  if (IsBoss()) return;
  Animal::UseSpecial();
  if (currentProjectile_) currentProjectile_->InitialiseStun(stunLevel, ModifiedChanceForPerk(chanceToStun));
}

void Toy_CombatJOE::Configure(const Data& perk) {
  Animal_Ranged::Configure(perk);
  toxicCloudPrefab = ToxicCloud::Prefab();
  perk.Required("toxicCloudFX", toxicCloudFX);
  perk.Required("toxicCloudDPS", toxicCloudDPS);
  perk.Required("toxicCloudRange", toxicCloudRange);
  perk.Required("toxicCloudLifespan", toxicCloudLifespan);
  perk.Optional("timeMuzzleFxActive", timeMuzzleFxActive);
  muzzleFlashFX = AddPerkEffect(perk, "muzzleFlashFX");
}

void Toy_CombatJOE::StartAttack() {
  Animal_Ranged::StartAttack();
  // Ends the flash of the previous shot first. With 0.5 seconds of flash and shots 0.3 apart, the
  // old routine would otherwise hide the new flash after 0.2 seconds.
  muzzleFlash_.Stop();
  if (muzzleFlashFX) muzzleFlash_ = StartRoutine(FlashMuzzle());
}

Routine Toy_CombatJOE::FlashMuzzle() {
  Restart(muzzleFlashFX);
  co_await WaitSeconds(timeMuzzleFxActive);
  Hide(muzzleFlashFX);
}

void Toy_CombatJOE::Die() {
  // Tested before the base Die, while the figure still counts as alive; a further call on a dead
  // one leaves no second cloud.
  if (!Dead() && CanUsePerk()) UseSpecial();
  Animal::Die();
}

void Toy_CombatJOE::UseSpecial() {
  Animal::UseSpecial();
  SceneObject& cloud = Instantiate(toxicCloudPrefab);
  cloud.SetPosition(Position());
  // The cloud is an object of its own and is handed its damage, life span, range and side here, so
  // it needs nothing more from the dying toy.
  cloud.Get<ToxicCloud>()->Initialise(toxicCloudDPS, toxicCloudLifespan, toxicCloudRange, toxicCloudFX, isPlayer);
  Audio::Play(perkSound_);
}

void Toy_LizardLauncher::Configure(const Data& perk) {
  Animal_Ranged::Configure(perk);
  perk.Optional("extraProjectileSpreadDegrees", extraProjectileSpreadDegrees);
  perk.Optional("extraProjectileCount", extraProjectileCount);
  perk.Optional("chanceToUsePerk", chanceToUsePerk);
}

void Toy_LizardLauncher::Attack() {
  RollPerk(chanceToUsePerk) ? UseSpecial() : Animal_Ranged::Attack();
  Audio::Play("SFX_RangedRocket");
}

void Toy_LizardLauncher::UseSpecial() {
  Animal::UseSpecial();
  // FireVolley dereferences the target. With none, the volley is skipped and no ordinary shot
  // replaces it.
  if (!targetAnimal_) return;
  Audio::Play(perkSound_);
  FireVolley();
}

// Each is aimed just one unit ahead, and flies on until it hits or its life span ends.
void Toy_LizardLauncher::FireVolley(const Action& arm) {
  const Vec3 ahead = Normalised(targetAnimal_->Position() - Position());
  for (int i = 0; i <= extraProjectileCount; ++i) {
    // Integer division fans the shots out in pairs around the middle one. With 15 degrees and a
    // count of 2, i = 0, 1, 2 gives 0, -15, 15; a count of 4 adds -30 and 30.
    const int degrees = extraProjectileSpreadDegrees * ((i + 1) / 2) * (i % 2 == 0 ? 1 : -1);
    const Vec3 direction = AngleAxis(static_cast<float>(degrees), kUp) * ahead;
    // A launch that fails does not call arm, and neither does an empty one.
    if (Launch(*this, projectilePivot->Position() + direction, damage) && arm) arm();
  }
}

}  // namespace game
