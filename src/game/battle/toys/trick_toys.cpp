// The double strike, the ram, the tail swipe and the blow from behind.
#include "game/battle/toys/trick_toys.h"

#include "engine/base/data.h"
#include "game/art/sound_names.h"
#include "game/battle/effects/effect_object.h"

namespace game {

// The ram, the tail swipe and the blow from behind each take two steps: StartAttack picks the
// trick or the ordinary attack, and the method handed to BindPerk lands the blow. CanUsePerk gates
// the choice. An enemy found in the first step waits in a member for the second. Targets are
// tested again at the blow, since they may be gone by then.
void Toy_Chess::UseSpecial() {
  PerkMoveToy::UseSpecial();
  Restart(doubleAttackFX);
}

void Toy_Pony::Configure(const Data& perk) {
  perk.Required("ramStunLevel", ramStunLevel);
  ramFX = AddPerkEffect(perk, "ramFX");
}

void Toy_Pony::Activate() {
  Animal::Activate();
  // Makes the single ram available again for this activation.
  hasRammed_ = false;
}

void Toy_Pony::Ram() {
  // A stun ends a knockback, so it waits until the target has flown.
  constexpr float kStunDelay = 0.35f;
  if (targetAnimal_) {
    Animal::Attack();
    Shove(*targetAnimal_, Owner().Forward());
    targetAnimal_->StunWithDelay(StunTime(ramStunLevel), kStunDelay);
  }
  Show(ramFX);
}

void Toy_MegaSaurus::Activate() {
  Animal::Activate();
  opposingAnimal_ = nullptr;
  if (CanUsePerk()) canAttackAnyFacing_ = true;
}

void Toy_MegaSaurus::StartAttack() {
  if (!CanUsePerk()) return Animal::StartAttack();
  const List enemies = Enemies();
  // Measures from the reversed heading, so an attackAngle of 30 accepts enemies within 30 degrees
  // of straight back. The first match in list order wins, not the nearest.
  const auto behind = std::ranges::find_if(enemies, [this](const auto& enemy) {
    return enemy && AngleBetween(-Owner().Forward(), enemy->Position() - Position()) <= stats.attackAngle;
  });
  if (behind != enemies.end()) opposingAnimal_ = *behind;
  SetTrigger(opposingAnimal_ ? perkTrigger_ : "Attack");
}

void Toy_MegaSaurus::HorseKick() {
  // The exchange empties the member, so this enemy is not struck again by a later kick.
  for (const auto& victim : {targetAnimal_, std::exchange(opposingAnimal_, {})}) {
    if (victim) Hit(*victim, GetModifiedAttackDamage());
  }
  Restart(HorseKickFX);
  Audio::Play(perkSound_);
}

void Toy_Overlord::Configure(const Data& perk) {
  perk.Required("behindAngleTolerance", behindAngleTolerance);
  doubleAttackFX = AddPerkEffect(perk, "doubleAttackFX");
}

void Toy_Overlord::StartAttack() {
  // Compares headings, not positions: with a tolerance of 45, headings 30 degrees apart pass and
  // 60 fail.
  const bool isBehind =
      targetAnimal_ && AngleBetween(targetAnimal_->Owner().Forward(), Owner().Forward()) <= behindAngleTolerance;
  if (!isBehind || !CanUsePerk()) return Animal::StartAttack();
  Restart(doubleAttackFX);
  SetTrigger(perkTrigger_);
}

void Toy_Overlord::BehindAttack() {
  if (targetAnimal_) Hit(*targetAnimal_, 2 * GetModifiedAttackDamage());
  PlayAttackPFX();
  Audio::Play(perkSound_);
}

}  // namespace game
