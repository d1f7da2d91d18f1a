// The charges.
#include "game/battle/toys/charging_toys.h"

#include "engine/base/data.h"
#include "engine/base/sequences.h"
#include "engine/navigation/nav_agent.h"
#include "game/art/sound_names.h"
#include "game/battle/effects/effect_object.h"

namespace game {
namespace {

// A rush that a crowd has stopped must end, since nothing can hurt the toy until it does.
constexpr float kLongestRush = 4;

}  // namespace

void Toy_Barbarian::Configure(const Data& perk) {
  perk.Required("chargeRunSpeed", chargeRunSpeed);
  perk.Required("chargeupLength", chargeupLength);
  perk.Optional("chargeDelayMin", chargeDelayMin);
  perk.Optional("chargeDelayMax", chargeDelayMax);
  perk.Optional("chargeFinalAttackRangeModifier", chargeFinalAttackRangeModifier);
  rushFx = AddPerkEffect(perk, "rushFx");
}

void Toy_Barbarian::Activate() {
  Animal::Activate();
  // One clock covers the wind-up and the rush. It is set back here and not in UseSpecial or
  // StartRunning, so the limits in UpdateSpecial count from the start of the wind-up.
  specialTimer_ = 0;
  UseSpecialAfter(chargeDelayMin, chargeDelayMax);
}

void Toy_Barbarian::UseSpecial() {
  if (IsBoss()) return;
  Animal::UseSpecial();
  SetCurrentState(AnimalStates::UsingSpecial);
  // While this stage lasts, KeepsStateOnRetarget returns true; once StartRunning has moved on to
  // Running it returns false.
  currentSpecialState_ = BoarSpecialState::ChargeUp;
  SetBool(perkPose_, true);
  Show(rushFx);
  Audio::Play(perkSound_);
}

void Toy_Barbarian::StartRunning() {
  currentSpecialState_ = BoarSpecialState::Running;
  StartRush(chargeRunSpeed);
  Audio::Play(loopSound_);
}

void Toy_Barbarian::UpdateSpecial() {
  specialTimer_ += Time::Delta();
  if (currentSpecialState_ == BoarSpecialState::ChargeUp) {
    if (specialTimer_ >= chargeupLength) StartRunning();
    return;
  }
  // The clock still holds the wind-up, so that is added to the limit: with a chargeupLength of 1.5
  // the rush is given up after 5.5, without a hit, a shove or the end sound.
  if (specialTimer_ > chargeupLength + kLongestRush) return SetCurrentState(AnimalStates::Moving);
  // The modifier stretches the reach for this one hit: a range of 2 and a factor of 1.2 let it
  // land from 2.4 away. Until then the rush goes on in the next frame.
  if (!RushAtTarget(targetAttackRange_ * chargeFinalAttackRangeModifier)) return;
  Animal::Attack();
  Audio::Play(endSound_);
  Shove(*targetAnimal_, Owner().Forward());
  SetCurrentState(AnimalStates::Moving);
}

// A hit and a rush that took too long both just change the state, and leave the pose and the
// effects to be put back here.
void Toy_Barbarian::OnSpecialEnded() {
  agent_->updatePosition = true;
  ToggleFX(AnimalPFX::Walk, false);
  SetBool(perkPose_, false);
  Hide(rushFx);
  // The loop begins in StartRunning, so a special that ends in its wind-up has none to stop.
  if (currentSpecialState_ == BoarSpecialState::Running) Audio::Stop(loopSound_);
}

void Toy_Barbarian::CleanUp() {
  Animal::CleanUp();
  Audio::Stop(loopSound_);
}

void Toy_CuteCruiser::Configure(const Data& perk) {
  perk.Required("chargeRunSpeed", chargeRunSpeed);
  perk.Required("chargeupLength", chargeupLength);
  perk.Required("runningLength", runningLength);
  perk.Required("knockBackDistance", knockBackDistance);
  perk.Optional("chargeDelayMin", chargeDelayMin);
  perk.Optional("chargeDelayMax", chargeDelayMax);
  rushFx = AddPerkEffect(perk, "rushFx");
}

void Toy_CuteCruiser::Activate() {
  Animal::Activate();
  currentSpecialState_ = RhinoSpecialState::None;
  specialTimer_ = 0;
  // The list lasts for a whole activation, and an enemy on it takes no more damage from the run.
  animalsHitSoFar_.clear();
  UseSpecialAfter(chargeDelayMin, chargeDelayMax);
}

void Toy_CuteCruiser::UseSpecial() {
  if (IsBoss()) return;
  Animal::UseSpecial();
  SetCurrentState(AnimalStates::UsingSpecial);
  agent_->updatePosition = false;
  currentSpecialState_ = RhinoSpecialState::ChargeUp;
  SetBool(kChargingPose, true);
  Show(rushFx);
}

void Toy_CuteCruiser::StartRunning() {
  // Unlike the Barbarian's, this clock starts again for the run. With a chargeupLength of 1 and a
  // runningLength of 3, the run ends about 4 after the wind-up began.
  specialTimer_ = 0;
  currentSpecialState_ = RhinoSpecialState::Running;
  StartRush(chargeRunSpeed);
  SetBool(kChargingPose, false);
  Audio::Play(runSound_);
}

void Toy_CuteCruiser::StopRunning() {
  ToggleFX(AnimalPFX::Walk, false);
  SetCurrentState(AnimalStates::Moving);
  currentSpecialState_ = RhinoSpecialState::None;
  Hide(rushFx);
}

// The run has its own clock, and goes on when a new target takes the figure out of its special.
void Toy_CuteCruiser::Update() {
  // StartRunning is called only from below, so on the menu the special stays in its wind-up. The
  // clock also stands still while the figure is inactive.
  if (currentSpecialState_ == RhinoSpecialState::None || !IsActive() || isMenuAnimal) return;
  specialTimer_ += Time::Delta();
  if (currentSpecialState_ == RhinoSpecialState::ChargeUp) {
    if (specialTimer_ >= chargeupLength) StartRunning();
  } else if (specialTimer_ >= runningLength) {
    StopRunning();
  } else {
    agent_->SetDestination(targetPosition_);
    for (const auto& enemy : Enemies()) {
      if (enemy && DistanceTo(*enemy) <= knockBackDistance) RunInto(*enemy);
    }
  }
}

void Toy_CuteCruiser::RunInto(Animal& enemy) {
  constexpr float kDamageDelay = 0.2f;
  // An enemy still flying from a shove is left alone, and can be pushed again once it has landed.
  if (enemy.IsGettingKnockedBack()) return;
  Shove(enemy, Normalised(enemy.Position() - Position()));
  // Must be looked up before the enemy joins the list below, or no contact would count as the
  // first.
  const bool firstTime = !ArrayContains(animalsHitSoFar_, Ref(enemy));
  // One who cannot be pushed is run into at every frame.
  if (firstTime || enemy.IsGettingKnockedBack()) PlayAttackPFX();
  // Later contacts push but do not hurt: three of them with an attack damage of 10 give up to
  // three shoves, but 10 damage in all.
  if (!firstTime) return;
  animalsHitSoFar_.emplace_back(enemy);
  enemy.DelayDamage(GetModifiedAttackDamage(), this, AnimalTypes::Meelee, kDamageDelay);
}

void Toy_Troll::Configure(const Data& perk) {
  perk.Required("chargeRunSpeed", chargeRunSpeed);
  perk.Optional("rushDelayMin", rushDelayMin);
  perk.Optional("rushDelayMax", rushDelayMax);
  rushFx = AddPerkEffect(perk, "rushFx");
}

void Toy_Troll::Activate() {
  Animal::Activate();
  UseSpecialAfter(rushDelayMin, rushDelayMax);
}

void Toy_Troll::UseSpecial() {
  if (IsBoss()) return;
  Animal::UseSpecial();
  SetCurrentState(AnimalStates::UsingSpecial);
  StartRush(chargeRunSpeed);
  isRunning_ = true;
  // Set back at each use, so that every rush has the whole of kLongestRush to arrive.
  rushTimer_ = 0;
  SetBool(kChargingPose, false);
  Audio::Play(perkSound_);
  Show(rushFx);
}

void Toy_Troll::UpdateSpecial() {
  rushTimer_ += Time::Delta();
  if (rushTimer_ > kLongestRush) return SetCurrentState(AnimalStates::Moving);
  // There is no wind-up and no factor on the reach here: the toy must come within its plain attack
  // range before it hits.
  if (!RushAtTarget(targetAttackRange_)) return;
  Animal::Attack();
  SetCurrentState(AnimalStates::Moving);
  ToggleFX(AnimalPFX::Walk, false);
}

void Toy_Troll::OnSpecialEnded() { Hide(rushFx); }

}  // namespace game
