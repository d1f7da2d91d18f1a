// Stun, knockback, poison, buffs and debuffs.
#include "engine/navigation/nav_agent.h"
#include "game/battle/figures/animal.h"
#include "game/battle/figures/animal_stat_modifier.h"
#include "game/battle/figures/weight_handler.h"
#include "game/core/global.h"
#include "game/core/variables.h"

namespace game {

// Applies status effects to a figure and advances them frame by frame. Stun and knockback occupy
// the figure's state and hand it over to Moving when they end, while poison runs on its own timer
// beside the state and modifiers are passed to statModifier. Bosses are refused stuns, knockbacks
// and modifiers, but not poison.
float StunTime(StunLevels level) { return Variables::GetFloat(Variables::stunTimes, static_cast<int>(level)); }

// A pooled figure must bring nothing along from its last battle.
void Animal::ClearStatusEffects() {
  statModifier->ResetTimers();
  statModifier->ResetPFX();
  SetCurrentState(AnimalStates::Idle);
  poisonTimer_ = 0;
  // Immunity starts fully elapsed, so the first stun or knockback of a battle can land at once.
  stunImmunity_ = stats.stunImmunityLength;
  knockbackImmunity_ = stats.knockbackImmunityLength;
  // Also ends a StunAfter that is still waiting, which could otherwise stun the figure in its next
  // battle.
  StopAllRoutines();
}

void Animal::Stun(float stunLength) {
  if (dead_ || IsBoss() || IsUsingSpecial() || IsStunned() || stunImmunity_ < stats.stunImmunityLength) return;
  currentStunLength_ = stunLength;
  stunTimer_ = 0;
  ToggleFX(AnimalPFX::Stunned, true);
  SetCurrentState(AnimalStates::Stunned);
}

void Animal::StunWithDelay(float stunLength, float delay) {
  if (Owner().ActiveInHierarchy()) StartRoutine(StunAfter(stunLength, delay));
}

Routine Animal::StunAfter(float stunLength, float delay) {
  co_await WaitSeconds(delay);
  // Stun checks its conditions now, after the delay, so a figure that died meanwhile is left
  // alone.
  Stun(stunLength);
}

void Animal::UpdateStun() {
  if (stunTimer_ >= currentStunLength_) {
    SetCurrentState(AnimalStates::Moving);
  } else {
    stunTimer_ += Time::Delta();
  }
}

bool Animal::CanBeKnockedBack() const {
  return !dead_ && !IsBoss() && knockbackImmunity_ >= stats.knockbackImmunityLength;
}

void Animal::KnockBack(Vec3 direction, float distance, float speed, std::optional<Curve> yPosAnimCurve) {
  // A flat push may replace a running knockback, but one with a height curve may not.
  if (!CanBeKnockedBack() || (yPosAnimCurve && IsGettingKnockedBack())) return;
  // The state changes first, because leaving an earlier knockback restores the height and drops the curve.
  SetCurrentState(AnimalStates::GettingKnockedBack);
  knockback_ = {direction, distance, 0, speed, Position().y, std::move(yPosAnimCurve)};
}

void Animal::Shove(Animal& victim, Vec3 direction) const {
  const WeightHandler& weights = Global::weightHandler();
  const float distance = weights.GetKnockbackDistance(weightClass_, victim.weightClass_);
  // Speed is distance over time: 6 units in 0.5 seconds give 12. The victim's weight counts in
  // both, the pusher's in the distance only.
  victim.KnockBack(direction, distance, distance / weights.GetKnockbackTime(victim.weightClass_));
}

void Animal::UpdateKnockBack() {
  const auto progress = [this] { return knockback_.distance / knockback_.targetDistance; };
  const float stride =
      knockback_.speed * Global::weightHandler().EvaluateCurve(progress(), weightClass_) * Time::Delta();
  const Vec3 step = knockback_.direction * stride;
  // A push without a direction moves nothing, but must still end.
  knockback_.distance += step == Vec3{} ? stride : glm::length(step);

  if (knockback_.heightCurve) {
    agent_->SetEnabled(false);
    // The curve's value is added to the starting height and not to the current one, so it does not
    // pile up over frames.
    const float height = knockback_.originalHeight + knockback_.heightCurve->Evaluate(progress());
    Owner().SetPosition({Position().x + step.x, height, Position().z + step.z});
  } else {
    agent_->Move(step);
  }
  if (knockback_.distance > knockback_.targetDistance) SetCurrentState(AnimalStates::Moving);
}

void Animal::Poison(float poisonLength) {
  // The longer time wins and nothing adds up: with 3 seconds left, a new 2 leaves 3 and a new 5
  // makes 5.
  poisonTimer_ = std::max(poisonTimer_, poisonLength);
  ToggleFXOrWarn(AnimalPFX::Poison, true);
}

void Animal::UpdatePoison() {
  if (poisonTimer_ <= 0) return;
  poisonTimer_ -= Time::Delta();
  if (poisonTimer_ <= 0) {
    ToggleFXOrWarn(AnimalPFX::Poison, false);
  } else if (Time::Now() > lastPoisonUpdateTime_ + Global::poisonTickInterval) {
    // Not reset by Poison, so a fresh dose does not bring the next tick forward.
    lastPoisonUpdateTime_ = Time::Now();
    Damage(maxHealth * Global::poisonHealthPercentage, {}, AnimalTypes::Meelee);
  }
}

void Animal::SetBuff(ModifiableAnimalStats statType, float buffAmount, float buffLength) {
  if (!IsBoss() && !dead_) statModifier->SetBuff(statType, buffAmount, buffLength);
}

void Animal::SetDebuff(ModifiableAnimalStats statType, float debuffAmount, float debuffLength) {
  if (!IsBoss()) statModifier->SetDebuff(statType, debuffAmount, debuffLength);
}

}  // namespace game
