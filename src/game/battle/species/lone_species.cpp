// Invisibility, the second peck, poison, the chomp and the shell.
#include "game/battle/species/lone_species.h"

#include "engine/base/data.h"
#include "game/art/sound_names.h"
#include "game/battle/effects/effect_object.h"
#include "game/battle/projectiles/clouds.h"

namespace game {
namespace {

// Adds the perks of five species to the legacy figures. The chameleon and the turtle start a
// routine in Activate that times a state, and DamageFinalHit reads that state to reduce the
// damage. The chicken delays a second attack, the cobra and the komodo arm projectiles with
// poison, and the crocodile's chomp is called by a clip event. Configure must run first, for it
// supplies the numbers and effects that the rest use.
constexpr float kPoisonSeconds = 6;

// With a modified chance of 0.3 the draw must be above 0.7.
bool DrawsAbove(float chance) { return Random().Value() > 1 - Animal::ModifiedChanceForPerk(chance); }

}  // namespace

void Animal_Chameleon::Configure(const Data& perk) {
  Legacy::Configure(perk);
  perk.Required("chanceToBeInvisible", chanceToBeInvisible);
  perk.Required("chameleonInvisbleCurve", chameleonInvisbleCurve);
  perk.Optional("timeInvisible", timeInvisible);
  // The routine divides by this time to find its place on the curve.
  perk.Check(timeInvisible > 0, "an invisibility must take time");
  invisibleFX = AddPerkEffect(perk, "invisibleFX");
}

void Animal_Chameleon::Activate() {
  Animal::Activate();
  // A reused copy may still be invisible, so it is shown again whether or not it has the perk. The
  // old routine is stopped next, or two of them would advance one timer.
  StopBeingInvible();
  inivisibleRoutine_.Stop();
  if (CanUsePerk()) inivisibleRoutine_ = StartRoutine(InivisibleRoutine());
}

bool Animal_Chameleon::DamageFinalHit(float amount, const Ref<Animal>& aggressor, AnimalTypes damageType) {
  // The draw comes before the damage, so the very hit that sets off the invisibility already does
  // 0. While invisible there is no new draw, which would start the timer over.
  if (!Dead() && CanUsePerk() && !isInvisble_ && DrawsAbove(chanceToBeInvisible)) StartBeingInvible();
  return Animal::DamageFinalHit(isInvisble_ ? 0 : amount, aggressor, damageType);
}

void Animal_Chameleon::StartBeingInvible() {
  Restart(invisibleFX);
  Audio::Play("Perk_Chameleon");
  isInvisble_ = true;
  SetTargetable(false);
  invisbleTimer_ = 0;
}

void Animal_Chameleon::StopBeingInvible() {
  UpdateStealth(0);
  isInvisble_ = false;
  SetTargetable(true);
}

// A pause only holds the clock: were it to end the routine, nothing could ever hurt the chameleon again.
Routine Animal_Chameleon::InivisibleRoutine() {
  while (IsActive() || IsFighting()) {
    if (isInvisble_ && IsActive()) {
      // With 3 seconds in all, a timer at 1.5 reads the curve at 0.5.
      UpdateStealth(chameleonInvisbleCurve.Evaluate(invisbleTimer_ / timeInvisible));
      invisbleTimer_ += Time::Delta();
      if (invisbleTimer_ > timeInvisible) StopBeingInvible();
    }
    co_await WaitOneFrame();
  }
}

void Animal_Chameleon::CleanUp() {
  Animal::CleanUp();
  // A chameleon removed while invisible would otherwise stay untargetable.
  StopBeingInvible();
}

void Animal_Chicken::Configure(const Data& perk) {
  Legacy::Configure(perk);
  perk.Required("attackOffsetTime", attackOffsetTime);
}

void Animal_Chicken::StartAttack() {
  Animal::StartAttack();
  if (CanUsePerk()) UseSpecial();
}

void Animal_Chicken::UseSpecial() {
  Animal::UseSpecial();
  Audio::Play("Perk_Squirrel");
  secondAttackCoroutine_ = StartRoutine(SecondAttack());
}

Routine Animal_Chicken::SecondAttack() {
  if (attackOffsetTime > 0) co_await WaitSeconds(attackOffsetTime);
  // The base's version is called on purpose: the chicken's own would start another second attack,
  // and so on without end.
  Animal::StartAttack();
}

void Animal_Chicken::Die() {
  Animal::Die();
  // A second attack that is still waiting must not begin after death.
  secondAttackCoroutine_.Stop();
}

void Animal_Cobra::Configure(const Data& perk) {
  Legacy::Configure(perk);
  poisonPoolPrefab = PoisonCloud::Prefab();
  perk.Required("poisonPoolFX", poisonPoolFX);
  perk.Required("poisonPoolRange", poisonPoolRange);
  perk.Required("poisonPoolLifespan", poisonPoolLifespan);
  perk.Required("chanceToUsePerk", chanceToUsePerk);
}

void Animal_Cobra::Attack() {
  Animal_Ranged::Attack();
  // The shot goes first, since UseSpecial arms the current projectile and a launch afterwards
  // would clear its options.
  if (RollPerk(chanceToUsePerk)) UseSpecial();
}

void Animal_Cobra::UseSpecial() {
  Animal::UseSpecial();
  if (currentProjectile_) {
    currentProjectile_->InitialisePoisonPool(poisonPoolPrefab, poisonPoolFX, kPoisonSeconds, poisonPoolLifespan,
                                             poisonPoolRange);
  }
  Audio::Play("Perk_Cobra");
}

void Animal_Crocodile::Configure(const Data& perk) {
  Legacy::Configure(perk);
  perk.Required("chanceToChomp", chanceToChomp);
  perk.Required("percentHealed", percentHealed);
  perk.Required("basedOnHealth", basedOnHealth);
  perk.Required("chompStunLevel", chompStunLevel);
  chompFX = AddPerkEffect(perk, "chompFX");
  healFX = AddPerkEffect(perk, "healFX");
}

void Animal_Crocodile::Chomp() {
  Restart(chompFX);
  Restart(healFX);
  // Both effects play even without a target, but the stun, the hit and the heal need one.
  if (!targetAnimal_) return;
  targetAnimal_->Stun(StunTime(chompStunLevel));
  Hit(*targetAnimal_, GetModifiedAttackDamage());
  // The factor is applied as it stands: 0.2 heals 100 from a full health of 500, or 10 from a
  // damage of 50.
  Heal(percentHealed * (basedOnHealth ? maxHealth : GetModifiedAttackDamage()));
}

void Animal_Komodo::UseSpecial() {
  Animal::UseSpecial();
  Spit();
  Audio::Play("Perk_KomodoDragon");
}

void Animal_Komodo::Spit() {
  // The callback poisons whichever projectile is current at the moment FireVolley calls it.
  if (targetAnimal_) FireVolley([this] { currentProjectile_->InitialisePoison(kPoisonSeconds); });
}

void Animal_Turtle::Configure(const Data& perk) {
  Legacy::Configure(perk);
  perk.Required("chanceToShellUp", chanceToShellUp);
  perk.Required("shellDamageModifier", shellDamageModifier);
  perk.Optional("timeBetweenChecksToShellUp", timeBetweenChecksToShellUp);
  perk.Optional("timeDuringShell", timeDuringShell);
  shellFX = AddPerkEffect(perk, "shellFX");
}

// A pooled copy may come back shelled, and without the perk no routine would ever bring it out.
void Animal_Turtle::Activate() {
  Animal::Activate();
  shellCheckRoutine_.Stop();
  if (CanUsePerk()) {
    // The shell state is kept here: the new routine counts from 0 and brings a shelled copy out
    // after its usual time.
    shellCheckRoutine_ = StartRoutine(ShellCheckRoutine());
  } else {
    isShelled_ = false;
  }
}

Routine Animal_Turtle::ShellCheckRoutine() {
  for (float shellTimer = 0; IsActive() || IsFighting();) {
    if (IsActive()) shellTimer += Time::Delta();
    // One timer serves both waits. By default it allows a draw after 1 second outside the shell
    // and ends the shell after 3. A failed draw resets it too, so the next one is a full wait
    // away.
    if (shellTimer > (isShelled_ ? timeDuringShell : timeBetweenChecksToShellUp)) {
      shellTimer = 0;
      if (isShelled_) {
        ShellDown();
      } else if (DrawsAbove(chanceToShellUp)) {
        ShellUp();
      }
    }
    co_await WaitOneFrame();
  }
}

void Animal_Turtle::ShellUp() {
  isShelled_ = true;
  Audio::Play("Perk_TurtleStart");
  Restart(shellFX);
}

void Animal_Turtle::ShellDown() {
  isShelled_ = false;
  Hide(shellFX);
  Audio::Play("Perk_TurtleEnd");
}

bool Animal_Turtle::DamageFinalHit(float amount, const Ref<Animal>& aggressor, AnimalTypes damageType) {
  // A modifier of 0.25 turns a hit of 40 into 10.
  return Animal::DamageFinalHit(isShelled_ ? amount * shellDamageModifier : amount, aggressor, damageType);
}

}  // namespace game
