// The blast, the heal on a kill and the hunt for the weakest.
#include "game/battle/toys/flying_toys.h"

#include "engine/base/data.h"
#include "game/art/sound_names.h"
#include "game/battle/effects/effect_object.h"
#include "game/battle/effects/fx_master.h"

namespace game {

// Works out the perks of three flying toys, which act at different points of the fight.
// Toy_DinoMite widens its search on activation and dies in its own Attack, Toy_Drone heals when
// the damage call reports a kill, and Toy_Helicopter picks its prey in FindTarget and chooses anew
// from Move. FindTarget also records whether the perk made the choice, which StartAttack reads
// later.
void Toy_DinoMite::Configure(const Data& perk) {
  perk.Required("usePercent", usePercent);
  if (usePercent) {
    perk.Required("upgradedTargetSelectionRangeMultiplier", upgradedTargetSelectionRangeMultiplier);
  } else {
    perk.Required("upgradedTargetSelectionRange", upgradedTargetSelectionRange);
  }
}

void Toy_DinoMite::Activate() {
  Animal::Activate();
  if (Rank() >= rankPerkUnlockedAt) UseSpecial();
}

void Toy_DinoMite::UseSpecial() {
  Animal::UseSpecial();
  WidenRange();
}

void Toy_DinoMite::WidenRange() {
  // The factor works on the current range, so each call widens it further: with 1.5, a range of 6
  // becomes 9 and then 13.5. The fixed range gives the same result however often it is set.
  targetSelectionRange_ =
      usePercent ? targetSelectionRange_ * upgradedTargetSelectionRangeMultiplier : upgradedTargetSelectionRange;
}

void Toy_DinoMite::Attack() {
  Animal::Attack();
  Die();
  Audio::Play(explosionSound_);
  FXMaster::EmitFX(explosionFX_, Position());
  Audio::Stop("SFX_FriendlyDeath");
}

void Toy_Drone::Configure(const Data& perk) {
  perk.Optional("percentHealed", percentHealed);
  PerkFX = AddPerkEffect(perk, "PerkFX");
}

void Toy_Drone::Attack() {
  PlayMeleeSound();
  if (!targetAnimal_) return;
  // The damage call must stay on the left of the &&: with CanUsePerk first, a drone without its
  // perk would deal no damage.
  if (targetAnimal_->DamageFinalHit(GetModifiedAttackDamage(), this, AnimalTypes::Meelee) && CanUsePerk()) UseSpecial();
  PlayAttackPFX();
}

void Toy_Drone::UseSpecial() {
  Animal::UseSpecial();
  Restart(PerkFX);
  Audio::Play(perkSound_);
  HealPercentageOfFullHealth(percentHealed);
}

void Toy_Helicopter::Configure(const Data& perk) {
  perk.Required("targetUpdateFrequency", targetUpdateFrequency);
  attackFX = AddPerkEffect(perk, "attackFX");
}

Ref<Animal> Toy_Helicopter::FindTarget() {
  HideMarker();
  isTargetingWeakestEnemy_ = CanUsePerk();
  if (!isTargetingWeakestEnemy_) return Animal::FindTarget();
  Ref<Animal> weakest;
  for (const auto& enemy : Enemies()) {
    // Only a strictly lower health replaces the choice, so the first of equals wins: of 40, 25 and
    // 25 it is the second enemy. With no enemies the result is null.
    if (enemy && (!weakest || enemy->CurrentHP() < weakest->CurrentHP())) weakest = enemy;
  }
  return weakest;
}

void Toy_Helicopter::Move() {
  if (CanUsePerk()) targetUpdateTimer_ += Time::Delta();
  // A target that the next hit would kill is not given up.
  if (CanUsePerk() && targetUpdateTimer_ >= targetUpdateFrequency && targetAnimal_ &&
      static_cast<float>(targetAnimal_->CurrentHP()) >= damage) {
    // Set back only when a choice is made. While a weak target holds that up the timer runs on, so
    // the next choice comes in the first frame that allows it.
    targetUpdateTimer_ = 0;
    GetTarget();
    if (targetAnimal_) MarkTarget();
  }
  Animal::Move();
}

void Toy_Helicopter::MarkTarget() {
  lastTarget_ = FXMaster::EmitFX(FXTypes::HelicopterTarget, targetAnimal_->Position(), targetAnimal_->Owner());
  Audio::Play("Perk_Helicopter");
}

// Once hidden the copy may go to another helicopter, so it must be forgotten.
void Toy_Helicopter::HideMarker() { Hide(std::exchange(lastTarget_, {})); }

void Toy_Helicopter::StartAttack() {
  if (isTargetingWeakestEnemy_) Restart(attackFX);
  Animal::StartAttack();
}

void Toy_Helicopter::CleanUp() {
  Animal::CleanUp();
  HideMarker();
}

}  // namespace game
