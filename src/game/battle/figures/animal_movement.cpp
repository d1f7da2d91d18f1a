// How a figure finds its target, walks and turns to it, and times its attacks.
#include <limits>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "game/battle/figures/animal.h"
#include "game/battle/figures/animal_stat_modifier.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/progression/areas/menu_diorama.h"

namespace game {
namespace {

constexpr float kWanderRadius = 6;
constexpr float kWanderInterval = 4;
// A figure that cannot walk at its target picks a new point once the old one is this near.
constexpr float kArrivalDistance = 2;
// An attacker heads this part of the way to its target, so that it keeps closing in.
constexpr float kClosingIn = 0.75f;
// Rays start above the feet, or they would graze whatever stands on the floor.
constexpr Vec3 kEyeOffset{0, 0.25f, 0};
// It stands once that point is this part of its reach away, which leaves it well within reach but short of a shove.
constexpr float kStoppingReach = 0.65f;
// Reach ignores a boss's size, so its attackers stand, and are kept, at nearly all of theirs.
constexpr float kBossStoppingReach = 0.72f;
constexpr float kBossRimReach = 0.93f;
constexpr float kBackingSpeed = 3;
// One who is held up within this distance beyond its reach steps aside, towards the boss's flank.
constexpr float kQueueDepth = 1;
constexpr float kSidestepSpeed = 1.6f;
constexpr float kSameRotation = 0.999999f;

struct MidPoints {
  struct Entry {
    std::uint64_t step = 0;
    Vec3 point;
  };
  std::array<Entry, 2> bySide;
};

// Finding it walks the whole army, and a whole army may ask in the same step.
Vec3 MidPointOfEnemyArmy(bool isPlayer) {
  auto& known = RunState<MidPoints>().bySide[isPlayer];
  if (known.step != Time::FixedStepCount()) {
    known = {Time::FixedStepCount(), MasterManager::BattleManager().GetMidPointOfEnemyArmy(isPlayer)};
  }
  return known.point;
}

}  // namespace

Animal::List Animal::Enemies() const { return MasterManager::BattleManager().GetEnemies(isPlayer); }

Animal::List Animal::Friendlies() const { return MasterManager::BattleManager().GetFriendlies(isPlayer); }

Animal::List Animal::Within(float radius, List figures) const {
  std::erase_if(figures, [&](const auto& figure) { return !figure || DistanceTo(*figure) >= radius; });
  return figures;
}

void Animal::CheckForTarget() {
  const bool hasTarget = targetAnimal_ && targetAnimal_->Owner().ActiveInHierarchy() && targetAnimal_->targetable_;
  if (!hasTarget || IsLedAstray()) GetTarget();
}

// After a retaliation or a taunt the figure still walks to its old target, and would stand there for ever.
bool Animal::IsLedAstray() const {
  if (!searchedTarget_ || searchedTarget_ == targetAnimal_) return false;
  return searchedTarget_->dead_ ||
         (currentState_ == AnimalStates::Moving && DistanceTo(*searchedTarget_) <= targetAttackRange_ &&
          DistanceTo(*targetAnimal_) > targetAttackRange_);
}

void Animal::GetTarget() {
  targetAnimal_ = searchedTarget_ = FindTarget();
  if (!targetAnimal_) return OnNoTarget();

  const auto width = [](const Animal& figure) { return figure.AnimalRadius() * figure.Owner().LocalScale().z; };
  targetAttackRange_ = stats.baseAttackRange + width(*this) + width(*targetAnimal_);
  agent_->stoppingDistance = (targetAnimal_->IsBoss() ? kBossStoppingReach : kStoppingReach) * targetAttackRange_;
  if (currentState_ != AnimalStates::Moving && !KeepsStateOnRetarget() &&
      DistanceTo(*targetAnimal_) > targetAttackRange_) {
    SetCurrentState(AnimalStates::Moving);
  }
}

void Animal::OnNoTarget() {
  if (isMenuAnimal) return;
  MasterManager::BattleManager().EndBattle(false, BattleManager::InstantWinType::CALCULATE_WINNER);
  SetCurrentState(AnimalStates::Idle);
}

Ref<Animal> Animal::FindTarget() {
  if (isMenuAnimal) return {};
  Ref<Animal> found;
  if (animalType_ == AnimalTypes::Meelee) {
    found =
        NearestEnemy([](const Animal& enemy) { return enemy.targetable_ && enemy.animalType_ != AnimalTypes::Flying; });
  }
  if (!found) found = NearestEnemy([](const Animal& enemy) { return enemy.targetable_; });
  return found ? found : NearestEnemy();
}

Ref<Animal> Animal::NearestEnemy(bool (*accepts)(const Animal&)) const {
  const Vec3 position = Position();
  Animal* nearest = nullptr;
  float least = std::numeric_limits<float>::infinity();
  for (const auto& entry : MasterManager::BattleManager().Side(!isPlayer)) {
    Animal* enemy = entry.Get();
    if (!enemy) continue;
    const float distance = SqrLength(enemy->Position() - position);
    if (distance >= least || (accepts && !accepts(*enemy))) continue;
    nearest = enemy;
    least = distance;
  }
  return nearest;
}

void Animal::UpdateTargetPosition() {
  if (isMenuAnimal && !targetAnimal_) Wander();
  if (!targetAnimal_ || !searchedTarget_) return;

  if (DistanceTo(*searchedTarget_) <= targetSelectionRange_ && targetAnimal_->targetable_) {
    targetPosition_ = searchedTarget_->Position();
  } else if (agent_->IsEnabled() && agent_->RemainingDistance() < kArrivalDistance + agent_->stoppingDistance) {
    targetPosition_ =
        isMenuAnimal ? MenuDiorama::activeInstance->GetDefencePointPosition() : MidPointOfEnemyArmy(isPlayer);
  }
}

void Animal::Wander() {
  if (wanderTimer_ > 0) {
    wanderTimer_ -= Time::Delta();
    return;
  }
  const Vec3 point = Position() + Random().InsideUnitSphere() * kWanderRadius;
  targetPosition_ = NavMesh::NearestPoint(point, kWanderRadius).value_or(Position());
  wanderTimer_ = kWanderInterval;
}

void Animal::Move() {
  ApplyMoveSpeedModifiers();
  const bool attacking = currentState_ == AnimalStates::Attacking;
  agent_->SetDestination(attacking ? Lerp(Position(), targetPosition_, kClosingIn) : targetPosition_);
  EdgeRoundBoss();
  if (currentState_ == AnimalStates::Moving && targetAnimal_ && targetAnimal_->targetable_ &&
      DistanceTo(*targetAnimal_) <= targetAttackRange_) {
    SetCurrentState(AnimalStates::Attacking);
  }
}

// Left to the steering, a crowd presses into a boss's body, and whoever comes late stays stuck behind the others.
void Animal::EdgeRoundBoss() {
  if (!searchedTarget_ || !searchedTarget_->IsBoss()) return;
  const Animal& boss = *searchedTarget_;
  const float bodies = AnimalRadius() + boss.AnimalRadius() * boss.designContainer->Scale().x;
  const float distance = DistanceTo(boss), rim = std::min(bodies, kBossRimReach * targetAttackRange_);
  const Vec3 outwards = Normalised(Position() - boss.Position());
  if (distance < rim) {
    agent_->Move(outwards * std::min(rim - distance, kBackingSpeed * Time::Delta()));
  } else if (currentState_ != AnimalStates::Attacking && distance < targetAttackRange_ + kQueueDepth &&
             glm::dot(agent_->Velocity(), -outwards) < moveSpeed_ / 2) {
    agent_->Move(glm::cross(kUp, outwards) * (outwards.x < 0 ? 1.f : -1.f) * kSidestepSpeed * Time::Delta());
  }
}

void Animal::StartRush(float speed) {
  PlayWalkingPFX();
  agent_->updatePosition = agent_->updateRotation = true;
  agent_->speed = speed;
}

bool Animal::RushAtTarget(float reach) {
  agent_->SetDestination(targetPosition_);
  EdgeRoundBoss();
  return targetAnimal_ && DistanceTo(*targetAnimal_) <= reach;
}

// A factor is applied once, when its modifier starts; one that starts while another has changed the speed has to wait.
void Animal::ApplyMoveSpeedModifiers() {
  if (!statModifier->HasMovementBuff() && !statModifier->HasMovementDebuff()) {
    agent_->speed = moveSpeed_;
  } else if (agent_->speed == moveSpeed_) {
    agent_->speed *= statModifier->Factor(ModifiableAnimalStats::MoveSpeed);
  }
}

void Animal::UpdateLineOfSight() {
  if (!targetAnimal_ || animalType_ == AnimalTypes::Ranged || currentState_ != AnimalStates::Moving || IsBoss()) {
    canSeeTarget_ = static_cast<bool>(targetAnimal_);
    return;
  }
  targetLookUpdateTimer_ += Time::Delta();
  if (targetLookUpdateTimer_ < lookUpdateInterval_) return;
  targetLookUpdateTimer_ = 0;
  const Ray sight{Position() + kEyeOffset, targetAnimal_->Position() - Position()};
  canSeeTarget_ = !Physics::Raycast(sight, MaskOf(Global::ObstaleLayer), DistanceTo(*targetAnimal_));
}

void Animal::LookUpdate() {
  UpdateLineOfSight();
  agent_->updateRotation = !canSeeTarget_;
  if (!targetAnimal_) return;

  const Vec3 direction = targetAnimal_->Position() - Position();
  facingTarget_ = AngleBetween(Owner().Forward(), direction) <= stats.attackAngle;
  if (!canSeeTarget_) return;
  const Quat rotation = Owner().Rotation(), targetRotation = LookRotation(direction);
  if (std::abs(glm::dot(rotation, targetRotation)) > kSameRotation) return;
  const float lookSpeed = facingTarget_ ? stats.inAngleLookSpeed : stats.lookSpeed;
  Owner().SetRotation(RotateTowards(rotation, targetRotation, lookSpeed * Time::Delta()));
}

void Animal::UpdateAttackTimer() {
  if (attackTimer_ > 0) {
    attackTimer_ -= Time::Delta();
  } else if (facingTarget_ || canAttackAnyFacing_) {
    StartAttack();
    attackTimer_ = GetModifiedAttackSpeed();
  }
  // The attack may have begun a special, which the target's distance must not end.
  if (currentState_ != AnimalStates::Attacking) return;
  if (!searchedTarget_ || DistanceTo(*searchedTarget_) > targetAttackRange_) SetCurrentState(AnimalStates::Moving);
}

}  // namespace game
