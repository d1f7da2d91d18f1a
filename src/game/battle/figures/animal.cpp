// A figure's life: set-up, placement, activation and the fixed step with its state machine.
#include "game/battle/figures/animal.h"

#include "engine/animation/animator.h"
#include "engine/base/prefetch.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/figures/animal_fx_controller.h"
#include "game/battle/figures/animal_mesh_container.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/figures/animal_stat_modifier.h"
#include "game/battle/flow/battle_manager.h"
#include "game/battle/grid/fight_area.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/core/variables.h"
#include "game/online/remote/ab_testing_manager.h"
#include "game/progression/levels/level_manager.h"

namespace game {
namespace {

// Carries a figure from set-up through placement into battle. InitialiseAnimal reads the catalogue
// and fetches the agent, ResetAnimal derives the fighting values for the group's rank and leaves
// the figure standing, and Activate sets it moving. From then on FixedUpdate matches the figure to
// the pause and the battle, then, if it is active, runs one step: target, timers, modifiers,
// poison and the work of the current state. SetCurrentState cleans up after the old state before
// it prepares the new one.
static_assert(RankTable<float>{}.size() == Global::maxRank);

// Each placement draws its own interval from this range, so that the figures do not all look in the same step.
constexpr float kShortestLookInterval = 0.15f;
constexpr float kLongestLookInterval = 0.4f;

// The walk plays from the higher speed on and until the lower, so that jostling does not make it flicker.
constexpr float kStartStridingSpeed = 0.5f;
constexpr float kStopStridingSpeed = 0.2f;

struct Burrows {
  Animal::List diggingAnimals;
};

}  // namespace

Animal::List& Animal::DiggingAnimals() { return RunState<Burrows>().diggingAnimals; }

void Animal::OnCreate() {
  GetReferences();
  // The template gives the effects to the figure only, so the modifier learns of them here.
  statModifier->fxController = fxController;
}

void Animal::GetReferences() {
  const ToyReferences& references = *Owner().Get<ToyReferences>();
  designContainer = references.designContainer;
  statModifier = references.statModifier;
  prefabContainer = references.prefabContainer;
  collisionCollider = references.collisionCollider;
}

// Works before OnCreate too, for it fetches the references on demand. Rank and IsBoss do not.
AnimalPrefabContainer& Animal::PrefabContainer() {
  if (!prefabContainer) GetReferences();
  return *prefabContainer;
}

int Animal::Rank() const { return prefabContainer->Rank(); }

bool Animal::IsBoss() const { return prefabContainer->isBoss; }

float Animal::AnimalRadius() const { return agent_->radius; }

void Animal::InitialiseAnimal(int id, AnimalPrefabContainer& container) {
  // A copy made below an inactive object has not been created yet.
  if (!designContainer) GetReferences();
  prefabContainer = container;

  const AnimalsContainer& catalogue = MasterManager::AnimalsContainer();
  blendIndex_ = catalogue.GetAnimalBlendIndex(id);
  animalEnum = catalogue.GetEnum(id);
  rankPerkUnlockedAt = catalogue.GetPerkUnlockRank(id);
  weightClass_ = catalogue.GetWeightClass(id);
  animalType_ = catalogue.GetAnimalType(id);

  agent_ = Owner().Get<NavAgent>();
  extents_ = collisionCollider->WorldBounds().extents;
  SetRank(0);
  if (IsBoss()) Bossify();
}

// Overwrites this figure's own stats at every rank, so that the getters give the boss values
// whatever the rank. It needs the agent, and must come before ResetAnimal, which derives health,
// damage and speeds from these tables.
void Animal::Bossify() {
  stats.baseDamages.fill(Global::bossBaseDamage);
  stats.baseHealths.fill(Global::bossBaseHealth);
  stats.baseAttackSpeeds.fill(Global::bossBaseAttackSpeed);
  stats.baseMoveSpeeds.fill(Global::bossBaseMoveSpeed);
  stats.baseCurrencyReward = stats.baseBossCurrencyReward;
  agent_->givesWay = false;
}

void Animal::ResetAnimal(bool player, bool menuAnimal) {
  ClearStatusEffects();
  isPlayer = player;
  isMenuAnimal = menuAnimal;
  SetRank(Rank());

  maxHealth = GetMaxHealth();
  damage = GetAttack();
  if (!isPlayer) ScaleEnemyStats();
  // After the enemy scaling, so that the figure starts full at its scaled maximum.
  health = maxHealth;
  if (crown_) crown_->SetActive(isPlayer);
  Owner().layer = Global::DefaultLayer;
  designContainer->SetLocalPosition({});
  designContainer->SetLocalRotation(kNoRotation);

  lookUpdateInterval_ = Random().Range(kShortestLookInterval, kLongestLookInterval);
  const auto& variance = Variables::GetFloats(Variables::attackSpeedVariance);
  // The drawn offset, between the two variance values, keeps figures of one kind from striking in
  // step.
  attackTimer_ = attackSpeed_ = GetAttackSpeed() + Random().Range(variance.at(0), variance.at(1));
  agent_->speed = moveSpeed_ = GetMoveSpeed();
  targetSelectionRange_ = stats.baseTargetSelectionRange;
  canAttackAnyFacing_ = stats.canAttackAnyFacing;
  Owner().SetLocalRotation(kNoRotation);

  targetable_ = true;
  dead_ = false;
  collisionCollider->SetEnabled(false);
  SetActing(false);
  // Entering a stun turns this off, so a figure that is placed again after a stun must get it
  // back.
  agent_->updatePosition = true;
  agent_->updateRotation = false;
  agent_->stoppingDistance = agent_->radius;
  ReleaseEffects();
}

void Animal::ScaleEnemyStats() {
  // Menu figures and challenge levels get no level multipliers and no nerf. Without a fight area
  // the level counts as a campaign one.
  const bool isCampaign = !isMenuAnimal && !(FightArea::instance && FightArea::instance->IsChallengeLevel());
  // The dampener is the share taken off: 0.25 turns 100 damage into 75, and a level multiplier of
  // 1.2 then makes it 90. The result is kept apart from the damage so that the nerf has an
  // unchanged value to start from.
  uneditedDamage_ = damage * (1 - stats.enemyStatDampener);
  if (isCampaign) {
    const Level& level = MasterManager::LevelManager().GetCurrentCampaignLevel();
    maxHealth *= level.healthMultiplier;
    uneditedDamage_ *= level.damageMultiplier;
  }
  if (IsBoss()) {
    maxHealth *= ABTestingManager::BossEnemyHealthMultiplier();
    uneditedDamage_ *= ABTestingManager::BossEnemyDamageOutputMultiplier();
  } else {
    maxHealth *= ABTestingManager::RegularEnemyHealthMultiplier();
    uneditedDamage_ *= ABTestingManager::RegularEnemyDamageOutputMultiplier();
  }
  damage = uneditedDamage_;
  if (isCampaign && !IsBoss()) UpdateDamage();
}

void Animal::Activate(bool menuAnimal) {
  targetAnimal_ = searchedTarget_ = nullptr;
  isMenuAnimal = menuAnimal;
  targetPosition_ = Position();
  Owner().layer = isPlayer ? Global::PlayerLayer : Global::EnemyLayer;
  SetCurrentState(AnimalStates::Moving);
  SetActing(true);
  collisionCollider->SetEnabled(true);
  prefabContainer->DisableGridCollider();
  SetBool("Active", true);
}

void Animal::Deactivate() {
  if (!active_) return;
  useSpecialRoutine_.Stop();
  SetBool("Active", false);
  SetActing(false);
}

void Animal::Pause(bool paused) {
  active_ = !paused;
  animalAnimator_->SetEnabled(!paused);
}

void Animal::ChangePosition(Vec3 position) { agent_->Warp(position); }

void Animal::OnEnable() {
  // InitialiseAnimal sets the agent, so a figure that is not set up yet is passed over.
  if (agent_) SetUpAnimator();
}

void Animal::OnDisable() {
  if (MasterManager::Quitting()) return;
  ReleaseEffects();
  CleanUp();
}

void Animal::OnDestroy() {
  if (!MasterManager::Quitting()) ReleaseEffects();
}

void Animal::ReleaseEffects() {
  if (!fxController) return;
  fxController->ResetFX();
  fxController->FreeLocalInstances();
}

void Animal::Prefetch() const {
  PrefetchMemory(this);
  PrefetchMemory(agent_.Get());
  PrefetchMemory(statModifier.Get());
  PrefetchMemory(collisionCollider.Get(), sizeof(Component));
  Owner().Prefetch();
}

void Animal::FixedUpdate() {
  // Comes first, so that a pause or the end of the battle stops the figure in this same step.
  PauseCheck();
  if (active_) Act();
}

// In a battle the flag is out of date just when it equals the pause state: active while paused, or
// inactive while running. Then it flips, but only with the collider on, which Activate does and
// ResetAnimal undoes. Outside a battle active figures stop, except those of the menu.
void Animal::PauseCheck() {
  if (MasterManager::BattleManager().BattleInProgress()) {
    // A copy that was never set up, or one that only poses in a preview, has no battle to wake up to.
    if (active_ == MasterManager::Paused() && collisionCollider->IsEnabled()) SetActing(!active_);
  } else if (active_ && !isMenuAnimal) {
    SetActing(false);
  }
}

void Animal::SetActing(bool acting) {
  active_ = acting;
  agent_->SetEnabled(acting);
  if (!acting) SetStriding(false);
}

void Animal::SetStriding(bool striding) {
  // The exchange yields the old value, so the animator hears only of changes although this runs in
  // every step.
  if (std::exchange(striding_, striding) != striding) SetBool("Striding", striding);
}

void Animal::Act() {
  CheckForTarget();
  UpdateTargetPosition();
  // Both timers stop at their limit: with steps of 0.02 s, a length of 2 is reached after about
  // 100 steps.
  if (knockbackImmunity_ < stats.knockbackImmunityLength) knockbackImmunity_ += Time::Delta();
  if (stunImmunity_ < stats.stunImmunityLength) stunImmunity_ += Time::Delta();
  statModifier->UpdateStatModifiers();
  UpdatePoison();
  // The poison may just have killed the figure, and a dead one must not move or strike any more.
  if (dead_) return;

  const bool flies = animalType_ == AnimalTypes::Flying;
  if (shadow_ && (flies || IsBoss())) shadow_->UpdatePostition(Position(), flies);
  const float stridingSpeed = striding_ ? kStopStridingSpeed : kStartStridingSpeed;
  // Squares are compared, which spares a root. At speed 0.3, squared 0.09, a striding figure goes
  // on, being above 0.04, while a standing one stays as it is, being below 0.25.
  SetStriding(SqrLength(agent_->Velocity()) > stridingSpeed * stridingSpeed);

  switch (currentState_) {
    case AnimalStates::Idle:
      break;
    case AnimalStates::Moving:
      LookUpdate();
      Move();
      break;
    case AnimalStates::Attacking:
      if (!IsBoss()) Move();
      LookUpdate();
      UpdateAttackTimer();
      break;
    case AnimalStates::UsingSpecial:
      UpdateSpecial();
      break;
    case AnimalStates::GettingKnockedBack:
      UpdateKnockBack();
      break;
    case AnimalStates::Stunned:
      UpdateStun();
      break;
  }
}

void Animal::SetCurrentState(AnimalStates newState) {
  LeaveState();
  // Both helpers read the current state, so this must stand between them. Set any earlier, the end
  // of a stun would not give the agent its position updates back.
  currentState_ = newState;
  EnterState();
}

void Animal::LeaveState() {
  switch (currentState_) {
    case AnimalStates::Stunned:
      stunImmunity_ = 0;
      agent_->updatePosition = true;
      // The agent did not move the figure during the stun, so the two may have drifted apart. The
      // warp joins them again before the agent steers.
      agent_->Warp(Position());
      ToggleFX(AnimalPFX::Stunned, false);
      break;
    case AnimalStates::GettingKnockedBack:
      // A push cut short in mid-air still ends at the height where it began.
      Owner().SetPosition({Position().x, knockback_.originalHeight, Position().z});
      knockback_.heightCurve.reset();
      knockbackImmunity_ = 0;
      // During a pause the agent stays off here, and SetActing switches it on when the figure acts
      // again.
      agent_->SetEnabled(active_);
      break;
    case AnimalStates::Moving:
      SetBool("Walking", false);
      ToggleFX(AnimalPFX::Walk, false);
      agent_->updateRotation = false;
      break;
    case AnimalStates::UsingSpecial:
      OnSpecialEnded();
      break;
    case AnimalStates::Idle:
    case AnimalStates::Attacking:
      break;
  }
}

void Animal::EnterState() {
  switch (currentState_) {
    case AnimalStates::Stunned:
      agent_->updatePosition = false;
      break;
    case AnimalStates::Moving:
      PlayWalkingPFX();
      SetBool("Walking", true);
      // Restores the figure's own pace, which a rush may have changed.
      agent_->speed = moveSpeed_;
      break;
    case AnimalStates::Attacking:
      // A destination at its own feet holds the boss in place, for Act does not call Move while a
      // boss attacks.
      if (IsBoss()) agent_->SetDestination(Position());
      SetBool("Walking", true);
      break;
    case AnimalStates::Idle:
    case AnimalStates::GettingKnockedBack:
      // The old path would walk it on, against the push or with nobody left to fight.
      agent_->ResetPath();
      break;
    case AnimalStates::UsingSpecial:
      break;
  }
}

}  // namespace game
