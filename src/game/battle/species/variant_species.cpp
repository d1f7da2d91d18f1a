// Where these species part from their toys.
#include "game/battle/species/variant_species.h"

#include "engine/base/data.h"
#include "engine/navigation/nav_agent.h"
#include "game/art/sound_names.h"
#include "game/battle/effects/effect_object.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/master_manager.h"

namespace game {
namespace {

// Changes toy behaviour at the points where these species differ, mostly by calling the Legacy
// version and then adding effects, sounds or state. Several overrides ask IsUsingSpecial after
// that call, because the base decides whether a special begins or ends. The fox moves its design
// container through digging, waiting and emerging, and the tiger puts its shadow back after each
// step of its special. Looping sounds are stopped both at their usual end and in CleanUp.
constexpr SoundName kOstrichLoop = "Perk_OstrichLoop";

void Place(const Ref<SceneObject>& effect, Vec3 position) {
  if (effect) effect->SetPosition(position);
}

}  // namespace

void Animal_Bear::Configure(const Data& perk) {
  Legacy::Configure(perk);
  laserFX = AddPerkEffect(perk, "laserFX");
  laserAppearFX = AddPerkEffect(perk, "laserAppearFX");
  laserFireFX = AddPerkEffect(perk, "laserFireFX");
}

void Animal_Bear::StartFiringLaser() {
  Legacy::StartFiringLaser();
  Show(laserFX);
  Restart(laserAppearFX);
}

void Animal_Bear::StopFiringLaser() {
  Legacy::StopFiringLaser();
  Hide(laserFX);
  Restart(laserAppearFX);
}

void Animal_Bear::ShowShot() {
  Restart(laserFireFX);
  Legacy::ShowShot();
}

void Animal_Boar::Configure(const Data& perk) {
  Legacy::Configure(perk);
  // This follows the base's Configure so that 1 is the value that stands.
  chargeFinalAttackRangeModifier = 1;
}

void Animal_Boar::UseSpecial() {
  Legacy::UseSpecial();
  // If the base has not begun the special, the agent must go on moving the figure.
  if (IsUsingSpecial()) agent_->updatePosition = false;
}

void Animal_Boar::StartRunning() {
  Legacy::StartRunning();
  SetBool(perkPose_, false);
}

void Animal_BomberBird::Activate() {
  Animal::Activate();
  if (Rank() >= rankPerkUnlockedAt) WidenRange();
}

void Animal_Camel::Spit() {
  Legacy::Spit();
  Audio::Play("Perk_CamelSpit");
}

void Animal_Fox::Configure(const Data& perk) {
  Legacy::Configure(perk);
  perk.Required("emergeCurve", emergeCurve);
  // ShowStageStep divides its timer by each of these, so 0 is refused.
  perk.Check(waitTime > 0 && emergeTime > 0, "travelling and coming up must take time");
  burrowFX = AddPerkEffect(perk, "burrowFX");
  dirtTrailFX = AddPerkEffect(perk, "dirtTrailFX");
  burrowPos = Owner().AddChild("BurrowPos");
  // It digs one unit a second.
  dirtTrailPos = designContainer->AddChild("DirtTrailPos", kUp * burrowTime);
}

void Animal_Fox::Deactivate() {
  // A fox switched off in mid-journey leaves the special before the base deactivates it, and looks
  // for a target only while a battle runs.
  if (IsUsingSpecial()) {
    SetCurrentState(AnimalStates::Moving);
    if (MasterManager::BattleManager().BattleInProgress()) GetTarget();
  }
  Legacy::Deactivate();
}

void Animal_Fox::ShowStageStart(FoxSpecialState stage) {
  switch (stage) {
    case FoxSpecialState::Digging:
      Show(burrowFX);
      break;
    case FoxSpecialState::Waiting:
      Show(dirtTrailFX);
      Place(dirtTrailFX, dirtTrailPos->Position());
      startPos_ = designContainer->Position();
      break;
    case FoxSpecialState::Emerging:
      // The place is fixed once, before the trail is hidden, so that the burrow effect stays there
      // while the fox rises. Without a trail effect the marker stands in.
      emergingPos_ = (dirtTrailFX ? dirtTrailFX : dirtTrailPos)->Position();
      Restart(burrowFX);
      Hide(dirtTrailFX);
      break;
  }
}

void Animal_Fox::ShowStageStep(FoxSpecialState stage, float timer) {
  Vec3 position = designContainer->Position();
  switch (stage) {
    case FoxSpecialState::Digging:
      // With a burrowTime of 1.5 the container ends about 1.5 lower, which brings the trail marker
      // above it to where the digging began.
      position.y -= Time::Delta();
      break;
    case FoxSpecialState::Waiting:
      // With a waitTime of 2, a timer at 0.5 puts the fox a quarter of the way. The start is fixed
      // but the target is asked for at each step, so a moving one is followed.
      position = Lerp(startPos_, TargetPos(), timer / waitTime);
      break;
    case FoxSpecialState::Emerging:
      // The curve gives the height itself, not an offset from the depth reached.
      position.y = emergeCurve.Evaluate(timer / emergeTime);
      break;
  }
  designContainer->SetPosition(position);
  Place(burrowFX, stage == FoxSpecialState::Emerging ? emergingPos_ : burrowPos->Position());
}

// The trail too, for a journey can be cut short.
void Animal_Fox::ShowSurfaced() {
  Hide(burrowFX);
  Hide(dirtTrailFX);
}

void Animal_Hippo::Chomp() {
  Show(chompFX);
  Legacy::Chomp();
}

void Animal_Ostrich::UseSpecial() {
  Legacy::UseSpecial();
  if (IsUsingSpecial()) Audio::Play(kOstrichLoop);
}

void Animal_Ostrich::UpdateSpecial() {
  Legacy::UpdateSpecial();
  // The end sound is heard when this update is what finished the run; OnSpecialEnded only silences
  // the loop.
  if (!IsUsingSpecial()) Audio::Play("Perk_OstrichEnd");
}

void Animal_Ostrich::OnSpecialEnded() {
  Legacy::OnSpecialEnded();
  Audio::Stop(kOstrichLoop);
}

void Animal_Ostrich::CleanUp() {
  Legacy::CleanUp();
  // A figure can be cleaned up in mid-run, and the loop must not play on without it.
  Audio::Stop(kOstrichLoop);
}

void Animal_Panda::Attack() {
  // Naming Animal_Ranged passes over any Attack between it and the panda, so the draw below is the
  // one that counts.
  Animal_Ranged::Attack();
  if (RollPerk(chanceToUsePerk)) UseSpecial();
}

void Animal_Panda::UseSpecial() {
  Animal::UseSpecial();
  Audio::Play(perkSound_);
  // The sound plays in any case, but a volley needs a target.
  if (targetAnimal_) FireVolley();
}

void Animal_Rhino::UseSpecial() {
  Legacy::UseSpecial();
  if (IsUsingSpecial()) Audio::Play("Perk_Rhino");
}

void Animal_Rhino::StopRunning() {
  Legacy::StopRunning();
  Audio::Stop(runSound_);
  Audio::Play("Perk_BoarEnd");
}

void Animal_Rhino::CleanUp() {
  Legacy::CleanUp();
  Audio::Stop(runSound_);
}

void Animal_Tiger::Configure(const Data& perk) {
  Legacy::Configure(perk);
  shadowJoint = shadow_->Owner();
}

void Animal_Tiger::Start() {
  Legacy::Start();
  // The offset is kept in the figure's own space, so it still fits after the figure has moved or
  // turned.
  if (shadowJoint) cachedShadowOffset_ = Owner().ToLocal(shadowJoint->Position());
}

void Animal_Tiger::UpdateSpecial() {
  Legacy::UpdateSpecial();
  HoldShadow();
}

void Animal_Tiger::OnSpecialEnded() {
  Legacy::OnSpecialEnded();
  // The shadow is placed once more after the base has ended the special, in case that moved
  // anything.
  HoldShadow();
}

void Animal_Tiger::HoldShadow() const { Place(shadowJoint, Owner().ToWorld(cachedShadowOffset_)); }

void Animal_Vulture::UseSpecial() {
  Legacy::UseSpecial();
  // There is no test of IsUsingSpecial here, so the squawk follows every call.
  Audio::Play("Perk_VultureSquawk");
}

}  // namespace game
