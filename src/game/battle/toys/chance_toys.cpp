// The perks that come by chance in place of an attack.
#include "game/battle/toys/chance_toys.h"

#include "engine/base/data.h"
#include "game/art/sound_names.h"
#include "game/battle/effects/effect_object.h"

namespace game {

// Carries out the perk moves of toys that roll for one at each attack. StartAttack rolls and
// either attacks as usual or calls UseSpecial, which starts the clip and its sound; the blow
// itself is left to the method that SubscribeAbility bound to the clip's perk event. That event
// comes later than the roll, so the methods that act on targetAnimal_ test it themselves.
void PerkMoveToy::UseSpecial() {
  if (IsBoss()) return;
  Animal::UseSpecial();
  SetTrigger(perkTrigger_);
  if (!perkSound_.Empty()) Audio::Play(perkSound_);
}

void Toy_BlockyKnight::Configure(const Data& perk) {
  perk.Required("chanceToThrash", chanceToThrash);
  perk.Required("thrashRadius", thrashRadius);
  thrashFX = AddPerkEffect(perk, "thrashFX");
}

void Toy_BlockyKnight::Thrash() {
  Restart(thrashFX);
  for (const auto& enemy : Within(thrashRadius, Enemies())) {
    Hit(*enemy, GetModifiedAttackDamage());
    PlayAttackPFX();
  }
}

void Toy_CombatBot::Configure(const Data& perk) {
  perk.Required("chanceToBleed", chanceToBleed);
  perk.Required("bleedDamageMultiplier", bleedDamageMultiplier);
  bleedFX = AddPerkEffect(perk, "bleedFX");
}

void Toy_CombatBot::BleedAnimal() {
  restartsBleedFX_ ? Restart(bleedFX) : Show(bleedFX);
  if (targetAnimal_) Hit(*targetAnimal_, bleedDamageMultiplier * damage);
}

void Toy_GreedyHippo::Configure(const Data& perk) {
  perk.Required("chanceToRend", chanceToRend);
  perk.Required("statToDebuff", statToDebuff);
  perk.Required("debuffLength", debuffLength);
  perk.Required("RendEffectMultiplier", RendEffectMultiplier);
  rendFX = AddPerkEffect(perk, "rendFX");
}

void Toy_GreedyHippo::Rend() {
  Restart(rendFX);
  if (targetAnimal_) targetAnimal_->SetDebuff(statToDebuff, RendEffectMultiplier, debuffLength);
}

void Toy_MrPunchy::Configure(const Data& perk) {
  perk.Required("chanceToStun", chanceToStun);
  perk.Required("stunLevel", stunLevel);
  stunFX = AddPerkEffect(perk, "stunFX");
}

void Toy_MrPunchy::SubscribeAbility() {
  Hide(stunFX);
  BindPerk(Bind(*this, &Toy_MrPunchy::StunPunch));
}

void Toy_MrPunchy::StunPunch() {
  if (!targetAnimal_) return;
  Restart(stunFX);
  targetAnimal_->Stun(StunTime(stunLevel));
  Hit(*targetAnimal_, damage);
}

void Toy_RCRacer::Configure(const Data& perk) {
  perk.Required("chanceToChomp", chanceToChomp);
  perk.Required("percentHealed", percentHealed);
  perk.Required("basedOnHealth", basedOnHealth);
  perk.Optional("healMoveTime", healMoveTime);
  chompFX = AddPerkEffect(perk, "chompFX");
  healFX = AddPerkEffect(perk, "healFX");
  healFXDestination = PfxPivotObjects()[PfxPivots::Material];
}

void Toy_RCRacer::UseSpecial() {
  // The same test in PerkMoveToy leaves only that method, so without this one a boss would go on
  // to the effects below.
  if (IsBoss()) return;
  PerkMoveToy::UseSpecial();
  if (!healFX) return;
  Restart(chompFX);
  // Ends a flight still under way, since two routines would pull the same healFX to different
  // places.
  EndChomp();
  if (targetAnimal_) chompRoutine_ = StartRoutine(FlyHealEffect(targetAnimal_->Position()));
}

// The effect is placed in world space at every frame, so it can stay the figure's child and end with it.
Routine Toy_RCRacer::FlyHealEffect(Vec3 start) {
  Show(healFX);
  // With a healMoveTime of 0 the loop is skipped, so nothing is divided by zero. With 0.5, a timer
  // of 0.25 puts the effect half way between the fixed start and wherever the destination is in
  // that frame.
  for (float timer = 0; timer < healMoveTime; timer += Time::Delta()) {
    healFX->SetPosition(Lerp(start, healFXDestination->Position(), timer / healMoveTime));
    co_await WaitOneFrame();
  }
  EndChomp();
}

void Toy_RCRacer::EndChomp() {
  chompRoutine_.Stop();
  Hide(healFX);
}

void Toy_RCRacer::Deactivate() {
  Animal::Deactivate();
  EndChomp();
}

void Toy_RCRacer::Chomp() {
  if (!targetAnimal_) return;
  Hit(*targetAnimal_, damage);
  // percentHealed is a fraction: 0.25 heals 50 with a maxHealth of 200, or 5 with a damage of 20
  // if basedOnHealth is false.
  Heal(percentHealed * (basedOnHealth ? maxHealth : damage));
}

}  // namespace game
