// The jump, the pounce and the dodge.
#include "game/battle/toys/leaping_toys.h"

#include "engine/base/data.h"
#include "engine/navigation/nav_agent.h"
#include "game/art/sound_names.h"
#include "game/battle/effects/effect_object.h"
#include "game/battle/figures/weight_handler.h"

namespace game {

// Runs three moves that lift the visual body by jumpCurve: a staged jump at a flying target, a
// pounce that ends in a stunning bite, and a leap that replaces a hit. UseSpecial enters the
// UsingSpecial state and resets the fields that measure the move; UpdateSpecial then advances it
// by elapsed time or by distance covered. A finished move hands over by setting the state to
// Moving. LandBody belongs to both the end hook and the clean-up, so a move cut short does not
// leave the body raised.
void LeapingToy::Configure(const Data& perk) { perk.Required("jumpCurve", jumpCurve); }

void LeapingToy::CleanUp() {
  Animal::CleanUp();
  LandBody();
}

void Toy_BlockyMan::Configure(const Data& perk) {
  LeapingToy::Configure(perk);
  perk.Required("timeForPrejump", timeForPrejump);
  perk.Required("timeToRise", timeToRise);
  perk.Required("timeInAir", timeInAir);
  perk.Required("timeToFall", timeToFall);
  // UpdateSpecial divides by both times, so zero must be refused here.
  perk.Check(timeToRise > 0 && timeToFall > 0, "rising and falling must take time");
  attackPFX = AddPerkEffect(perk, "attackPFX");
}

Ref<Animal> Toy_BlockyMan::FindTarget() {
  return Rank() >= rankPerkUnlockedAt && !isMenuAnimal ? NearestEnemy() : Animal::FindTarget();
}

void Toy_BlockyMan::StartAttack() {
  // The null test has to come before the type test, which dereferences the target. A flying target
  // delays the blow: it is struck from UpdateSpecial, once the jump has reached its top.
  if (!CanUsePerk() || !targetAnimal_ || targetAnimal_->AnimalType() != AnimalTypes::Flying) {
    return Animal::StartAttack();
  }
  UseSpecial();
  Audio::Play(perkSound_);
}

void Toy_BlockyMan::UseSpecial() {
  Animal::UseSpecial();
  SetCurrentState(AnimalStates::UsingSpecial);
  StartStage(CatPerkStates::Prejump);
}

// Stages change through here so that the timer restarts with them. Time past the end of a stage is
// dropped, not carried into the next.
void Toy_BlockyMan::StartStage(CatPerkStates stage) {
  currentSpecialState_ = stage;
  perkStateTimer_ = 0;
}

void Toy_BlockyMan::UpdateSpecial() {
  perkStateTimer_ += Time::Delta();
  switch (currentSpecialState_) {
    case CatPerkStates::Prejump:
      if (perkStateTimer_ >= timeForPrejump) StartStage(CatPerkStates::Jumping);
      break;
    case CatPerkStates::Jumping:
      // The height is set before the time test, so the last step reaches the end of the curve.
      // With timeToRise 0.4, a timer of 0.1 reads the curve at 0.25.
      SetBodyHeight(jumpCurve.Evaluate(perkStateTimer_ / timeToRise));
      if (perkStateTimer_ < timeToRise) break;
      StartStage(CatPerkStates::Attacking);
      Restart(attackPFX);
      // Names the base class on purpose: this class's own StartAttack would see the flying target
      // and begin another jump.
      Animal::StartAttack();
      break;
    case CatPerkStates::Attacking:
      if (perkStateTimer_ >= timeInAir) StartStage(CatPerkStates::Falling);
      break;
    case CatPerkStates::Falling:
      // Nothing changes the height while Attacking, so the fall starts from the curve's end value.
      // If that is 2 and timeToFall is 0.5, the body is at height 1 after 0.25 seconds.
      SetBodyHeight(Lerp(jumpCurve.Evaluate(1), 0, perkStateTimer_ / timeToFall));
      if (perkStateTimer_ >= timeToFall) SetCurrentState(AnimalStates::Moving);
      break;
  }
}

void Toy_WolfRider::Configure(const Data& perk) {
  LeapingToy::Configure(perk);
  perk.Required("stunLevel", stunLevel);
  perk.Optional("pounceSpeed", pounceSpeed);
  perk.Optional("pounceAccel", pounceAccel);
  perk.Optional("pounceWaitTime", pounceWaitTime);
  perk.Optional("specialCooldown", specialCooldown);
  perk.Optional("pounceDelayMin", pounceDelayMin);
  perk.Optional("pounceDelayMax", pounceDelayMax);
  stunFX = AddPerkEffect(perk, "stunFX");
}

// Keeps the agent's normal values before a pounce overwrites them. Speed needs no copy, since
// ResetAgent takes it from moveSpeed_.
void Toy_WolfRider::Start() {
  cachedAccel_ = agent_->acceleration;
  cachedAngularSpeed_ = agent_->angularSpeed;
}

void Toy_WolfRider::Update() {
  if (coolDownTimer_ > 0) coolDownTimer_ -= Time::Delta();
}

void Toy_WolfRider::Activate() {
  Animal::Activate();
  // Replaces whatever cooldown was left with a random wait before the first pounce, so that
  // several of these toys need not leap together.
  coolDownTimer_ = Random().Range(pounceDelayMin, pounceDelayMax);
}

void Toy_WolfRider::Deactivate() {
  if (IsUsingSpecial()) SetCurrentState(AnimalStates::Idle);
  Animal::Deactivate();
}

void Toy_WolfRider::Move() {
  Animal::Move();
  // Still moving means that the target is out of reach.
  const bool chasing = CurrentState() == AnimalStates::Moving && targetAnimal_ && targetAnimal_->Targetable();
  if (chasing && coolDownTimer_ <= 0 && CanUsePerk()) UseSpecial();
}

void Toy_WolfRider::UseSpecial() {
  constexpr float kPounceTurningSpeed = 5000;
  if (IsBoss()) return;
  Animal::UseSpecial();
  SetCurrentState(AnimalStates::UsingSpecial);
  isBiting_ = false;
  agent_->speed = pounceSpeed;
  agent_->angularSpeed = kPounceTurningSpeed;
  agent_->acceleration = pounceAccel;
  // The cooldown counts from the start of the pounce, so the wait and the flight use up part of
  // it.
  coolDownTimer_ = specialCooldown;
  waitTimer_ = pounceWaitTime;
  // The gap to close, measured to the edge of attack range. UpdateSpecial turns it into the leap's
  // progress.
  startingDistance_ = DistanceTo(*targetAnimal_) - targetAttackRange_;
  SetBool(kChargingPose, true);
  StartRoutine(TigerPounceAudio());
}

Routine Toy_WolfRider::TigerPounceAudio() {
  constexpr float kLead = 0.2f;
  // Starts the sound 0.2 seconds before the crouch ends.
  co_await WaitSeconds(pounceWaitTime - kLead);
  Audio::Play(perkSound_);
}

void Toy_WolfRider::UpdateSpecial() {
  targetPosition_ = targetAnimal_->Position();
  // From the bite on, this method no longer steers or ends the move; Stun does that at the perk
  // event.
  if (isBiting_) return;
  LookUpdate();
  // Reads the timer before it is lowered, so the agent stays stopped through the frame in which
  // the wait runs out and is released on the next.
  agent_->isStopped = waitTimer_ > 0;
  if (waitTimer_ > 0) {
    waitTimer_ -= Time::Delta();
    if (waitTimer_ <= 0) SetBool(kChargingPose, false);
    return;
  }
  agent_->SetDestination(targetPosition_);
  const float gap = DistanceTo(*targetAnimal_) - targetAttackRange_;
  // Starting 8 away with a range of 2 gives a distance of 6; at a gap of 3 the curve is read at
  // 0.5, at 0 it is read at 1. A pounce begun within range has no distance to divide by and skips
  // the height.
  if (startingDistance_ > 0) SetBodyHeight(jumpCurve.Evaluate(1 - gap / startingDistance_));
  if (gap <= 0) Bite();
}

void Toy_WolfRider::Bite() {
  Audio::Play("Perk_TigerBite");
  ResetAgent();
  // Must follow ResetAgent, which clears isStopped; the other way round the toy could slide during
  // the bite.
  agent_->isStopped = true;
  isBiting_ = true;
  SetTrigger(biteTrigger_);
}

void Toy_WolfRider::Stun() {
  if (targetAnimal_) {
    targetAnimal_->Stun(StunTime(stunLevel));
    Restart(stunFX);
  }
  // Runs even if the target has gone. Otherwise the toy would stay in its special, as
  // UpdateSpecial does nothing while biting.
  SetCurrentState(AnimalStates::Moving);
}

void Toy_WolfRider::OnSpecialEnded() {
  ResetAgent();
  SetBool(kChargingPose, false);
}

void Toy_WolfRider::ResetAgent() {
  agent_->speed = moveSpeed_;
  agent_->acceleration = cachedAccel_;
  agent_->angularSpeed = cachedAngularSpeed_;
  agent_->isStopped = false;
  agent_->ResetPath();
  LandBody();
}

void Toy_FairyPrincess::Configure(const Data& perk) {
  LeapingToy::Configure(perk);
  perk.Required("chanceToRetreat", chanceToRetreat);
  perk.Required("retreatDistance", retreatDistance);
  perk.Required("timeForRetreat", timeForRetreat);
  perk.Required("retreatCurve", retreatCurve);
  // Progress is measured in distance, so a speed factor of zero would stop the leap short of its
  // end. The other two checks cover the divisions.
  perk.Check(retreatDistance > 0 && timeForRetreat > 0 && IsAboveZero(retreatCurve), "the leap would never end");
  jumpFX = AddPerkEffect(perk, "jumpFX");
}

void Toy_FairyPrincess::Damage(float amount, const Ref<Animal>& aggressor, AnimalTypes damageType) {
  // Hits that land during the leap are dropped whole, without a new roll.
  if (IsUsingSpecial() || Dead()) return;
  if (RollPerk(chanceToRetreat)) {
    UseSpecial();
  } else {
    Animal::Damage(amount, aggressor, damageType);
  }
}

void Toy_FairyPrincess::UseSpecial() {
  if (IsBoss()) return;
  Animal::UseSpecial();
  SetCurrentState(AnimalStates::UsingSpecial);
  agent_->ResetPath();
  currentDistance_ = 0;
  Restart(jumpFX);
  Audio::Play(perkSound_);
}

void Toy_FairyPrincess::UpdateSpecial() {
  // The base speed is distance over time: 4 units in 0.5 seconds gives 8 per second, and a curve
  // value of 0.5 halves that.
  const float speed = retreatDistance / timeForRetreat * retreatCurve.Evaluate(currentDistance_ / retreatDistance);
  // Counts the distance asked for, not the distance the agent really moved, so a blocked leap
  // still ends.
  currentDistance_ += speed * Time::Delta();
  agent_->Move(-kForward * speed * Time::Delta());
  SetBodyHeight(jumpCurve.Evaluate(currentDistance_ / retreatDistance));
  if (currentDistance_ > retreatDistance) SetCurrentState(AnimalStates::Moving);
}

}  // namespace game
