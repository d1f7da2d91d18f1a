// The burst, the charm and the stomp.
#include "game/battle/toys/reacting_toys.h"

#include "engine/base/data.h"
#include "game/art/sound_names.h"
#include "game/battle/effects/effect_object.h"
#include "game/battle/effects/fx_master.h"

namespace game {

// Gives three toys a perk that answers damage or death: a stunning burst, a dance that sends
// attackers elsewhere, and a stomp fed by rage. Damage and Die decide whether the perk is due,
// though the stomp waits for Update to compare the gathered rage with its threshold. The dance and
// the stomp start with an animation trigger, and their effect comes later through the bound perk
// event.
void Toy_BeanieBeast::Configure(const Data& perk) {
  perk.Required("onDeathFX", onDeathFX);
  perk.Required("stunLevel", stunLevel);
  perk.Required("stunRange", stunRange);
}

void Toy_BeanieBeast::Die() {
  // The burst must come before the base Die, and the Dead test keeps a repeated call from bursting
  // again.
  if (!Dead() && CanUsePerk()) {
    UseSpecial();
    Audio::Play(perkSound_);
  }
  Animal::Die();
}

void Toy_BeanieBeast::UseSpecial() {
  Animal::UseSpecial();
  FXMaster::EmitFX(onDeathFX, Position());
  for (const auto& enemy : Enemies()) {
    if (enemy && DistanceTo(*enemy) <= stunRange) enemy->Stun(StunTime(stunLevel));
  }
}

void Toy_PiggyBank::Configure(const Data& perk) { perk.Required("chanceToUsePerk", chanceToUsePerk); }

void Toy_PiggyBank::Damage(float amount, const Ref<Animal>& aggressor, AnimalTypes damageType) {
  Animal::Damage(amount, aggressor, damageType);
  // Rolled after the damage is applied, so a killing blow gets no dance; a hit during a dance does
  // not start another.
  if (!Dead() && !IsUsingSpecial() && RollPerkStrictly(chanceToUsePerk)) UseSpecial();
}

void Toy_PiggyBank::UseSpecial() {
  Animal::UseSpecial();
  SetCurrentState(AnimalStates::UsingSpecial);
  SetTrigger(perkTrigger_);
}

void Toy_PiggyBank::Dance() {
  Audio::Play(perkSound_);
  // Has to be off while the attackers choose again, or they could pick this toy once more. It is
  // restored after the loop.
  SetTargetable(false);
  for (const auto& enemy : Enemies()) {
    if (!enemy || !enemy->IsRunning() || enemy->TargetAnimal() != this) continue;
    enemy->CheckForTarget();
    enemy->PlayCharmPFX();
  }
  SetTargetable(true);
  SetCurrentState(AnimalStates::Moving);
}

void Toy_RoboDog::Configure(const Data& perk) {
  perk.Required("rageAmountAttackAdds", rageAmountAttackAdds);
  perk.Required("rageReductionRate", rageReductionRate);
  perk.Required("rageToUseStomp", rageToUseStomp);
  perk.Required("stompRadius", stompRadius);
  stompFX = AddPerkEffect(perk, "stompFX");
}

void Toy_RoboDog::Activate() {
  Animal::Activate();
  currentRage_ = 0;
}

void Toy_RoboDog::Damage(float amount, const Ref<Animal>& aggressor, AnimalTypes damageType) {
  Animal::Damage(amount, aggressor, damageType);
  // A shot can rouse it, but only blows make it angrier.
  const bool angers = currentRage_ == 0 || damageType != AnimalTypes::Ranged;
  if (!Dead() && CanUsePerk() && angers) currentRage_ += rageAmountAttackAdds;
}

void Toy_RoboDog::Update() {
  if (currentRage_ == 0 || !PerkTimerRuns()) return;
  // Clamping gives an exact zero, which the equality tests here and in Damage rely on.
  currentRage_ = std::max(0.f, currentRage_ - Time::Delta() * rageReductionRate);
  // The threshold itself is not enough. With 1 per hit and a threshold of 2, two hits do nothing,
  // while three in quick succession set off the stomp if little has cooled away.
  if (currentRage_ <= rageToUseStomp) return;
  UseSpecial();
  currentRage_ = 0;
}

void Toy_RoboDog::UseSpecial() {
  if (IsBoss()) return;
  Animal::UseSpecial();
  SetTrigger(perkTrigger_);
}

void Toy_RoboDog::Stomp() {
  // Pushes an enemy backwards from the way it faces, which need not be directly away from this
  // toy.
  for (const auto& enemy : Within(stompRadius, Enemies())) Shove(*enemy, -enemy->Owner().Forward());
  Audio::Play(perkSound_);
  Restart(stompFX);
}

}  // namespace game
