// The perks that run on a clock.
#include "game/battle/toys/timed_toys.h"

#include "engine/base/data.h"
#include "engine/base/random_draws.h"
#include "game/art/sound_names.h"
#include "game/battle/effects/effect_object.h"
#include "game/battle/figures/animal_stat_modifier.h"

namespace game {

// Starts perks by the clock: once after a random delay, at a fixed period, or at random intervals.
// For most of these toys UseSpecial only begins the move, and the bound method, such as Spit, Honk
// or Taunt, delivers the effect at the perk event. The laser has no such event and fires straight
// from UseSpecial. Toys that enter UsingSpecial depend on their bound method to return them to
// Moving.
void Toy_ArmyJet::Configure(const Data& perk) {
  ConfigureLauncher(perk, *this);
  perk.Required("projectileStunLevel", projectileStunLevel);
  perk.Optional("spitDelayMin", spitDelayMin);
  perk.Optional("spitDelayMax", spitDelayMax);
}

void Toy_ArmyJet::Activate() {
  Animal::Activate();
  UseSpecialAfter(spitDelayMin, spitDelayMax);
}

void Toy_ArmyJet::UseSpecial() {
  if (IsBoss()) return;
  SetCurrentState(AnimalStates::UsingSpecial);
  PerkMoveToy::UseSpecial();
}

void Toy_ArmyJet::Spit() {
  // currentProjectile_ is touched only after a successful launch. The state below is reset either
  // way, so a missing target does not hold the toy in its special.
  if (LaunchAtTarget(*this)) currentProjectile_->InitialiseStun(projectileStunLevel, 1);
  SetCurrentState(AnimalStates::Moving);
}

void PeriodicToy::Update() {
  if (!PerkTimerRuns()) return;
  timer_ += Time::Delta();
  if (timer_ < Period()) return;
  UseSpecial();
  // Restarts from zero instead of subtracting the period, so the overshoot is lost: a period of 5
  // reached at 5.02 makes the next one due 5 seconds after that.
  timer_ = 0;
}

void Toy_ChipperChimp::Configure(const Data& perk) {
  perk.Required("honkTime", honkTime);
  perk.Required("honkRadius", honkRadius);
  perk.Required("honkStunLevel", honkStunLevel);
  honkFX = AddPerkEffect(perk, "honkFX");
}

void Toy_ChipperChimp::Honk() {
  for (const auto& enemy : Within(honkRadius, Enemies())) enemy->Stun(StunTime(honkStunLevel));
  Restart(honkFX);
  Audio::Play(momentSound_);
}

void Toy_LoveBear::Configure(const Data& perk) {
  perk.Required("barkTime", barkTime);
  perk.Required("barkRadius", barkRadius);
  perk.Required("barkEffect", barkEffect);
  perk.Required("barkEffectLength", barkEffectLength);
  perk.Required("barkEffectMultiplier", barkEffectMultiplier);
  barkFX = AddPerkEffect(perk, "barkFX");
}

void Toy_LoveBear::Bark() {
  for (const auto& ally : Within(barkRadius, Friendlies())) {
    // The bear itself is passed over, so its bark does not buff its own stats.
    if (ally != this) ally->SetBuff(barkEffect, barkEffectMultiplier, barkEffectLength);
  }
  Restart(barkFX);
  Audio::Play(momentSound_);
}

void Toy_RescueRacer::Configure(const Data& perk) {
  perk.Required("perkRadius", perkRadius);
  perk.Required("perkRepeatTime", perkRepeatTime);
  sirenPFX = AddPerkEffect(perk, "sirenPFX");
}

void Toy_RescueRacer::Activate() {
  Animal::Activate();
  Hide(sirenPFX);
  // Decided once per activation: a perk that is not usable now is not scheduled later in this
  // method.
  if (CanUsePerk()) StartUseSpecialRepeating(perkRepeatTime);
}

void Toy_RescueRacer::Deactivate() {
  Animal::Deactivate();
  Hide(sirenPFX);
}

void Toy_RescueRacer::UseSpecial() {
  Animal::UseSpecial();
  Restart(sirenPFX);
  const List nearby = Within(perkRadius, Enemies());
  // Leaves before the state changes. Without a trigger there would be no Taunt to bring the toy
  // back to Moving. The siren has played by then in either case.
  if (nearby.empty()) return;
  nearbyAnimal_ = nearby.front();
  SetCurrentState(AnimalStates::UsingSpecial);
  SetTrigger(perkTrigger_);
}

void Toy_RescueRacer::Taunt() {
  // The enemy was chosen when the move began and may be gone by the time of the event.
  if (nearbyAnimal_) {
    nearbyAnimal_->SetTargetAnimal(this);
    nearbyAnimal_->PlayTauntPFX();
    Audio::Play(perkSound_);
  }
  SetCurrentState(AnimalStates::Moving);
}

void Toy_Tankasaurus::Configure(const Data& perk) {
  ConfigureLauncher(perk, *this);
  perk.Required("timeBetweenShotsMin", timeBetweenShotsMin);
  perk.Required("timeBetweenShotsMax", timeBetweenShotsMax);
  perk.Required("baseLaserDamages", baseLaserDamages);
  // An empty table would make the index in UseSpecial wrap below zero.
  perk.Check(!baseLaserDamages.empty(), "the laser needs a damage");
}

void Toy_Tankasaurus::Reload() {
  fireTimer_ = 0;
  timeBetweenShots_ = Random().Range(timeBetweenShotsMin, timeBetweenShotsMax);
}

void Toy_Tankasaurus::Activate() {
  Reload();
  Animal::Activate();
  if (CanUsePerk()) StartFiringLaser();
}

void Toy_Tankasaurus::Update() {
  if (!isFiringLaser_ || !PerkTimerRuns()) return;
  fireTimer_ += Time::Delta();
  if (fireTimer_ <= timeBetweenShots_) return;
  UseSpecial();
  // Follows UseSpecial whether or not a shot left, so a turn without enemies also costs a full,
  // newly drawn interval.
  Reload();
}

void Toy_Tankasaurus::UseSpecial() {
  Animal::UseSpecial();
  const List enemies = Enemies();
  if (enemies.empty()) return;
  // Ranks count from one. With three entries, rank 1 reads index 0 and rank 5 is capped to index
  // 2.
  const float laserDamage = baseLaserDamages[std::min<std::size_t>(Rank(), baseLaserDamages.size()) - 1];
  const Vec3 point = Pick(enemies)->Position();
  if (Launch(*this, point, laserDamage * statModifier->Factor(ModifiableAnimalStats::Attack))) ShowShot();
}

void Toy_Tankasaurus::ShowShot() {
  Audio::Play(perkSound_);
  Audio::Play(laserSound_);
}

}  // namespace game
