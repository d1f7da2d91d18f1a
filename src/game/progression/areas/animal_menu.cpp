// A light fighter for a menu diorama.
#include "game/progression/areas/animal_menu.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/model_renderer.h"
#include "game/art/sound_names.h"
#include "game/battle/effects/fx_master.h"
#include "game/core/master_manager.h"
#include "game/progression/areas/menu_diorama.h"
#include "game/progression/rewards/rewards_manager.h"

namespace game {

// Steers one menu fighter towards its target and settles its hits. Initialise has to come first
// and leaves the agent switched off, so Update does nothing until Activate switches it on. Update
// closes in and sets off the attack clip, and the clip's hit event calls Attack, which takes the
// target's health. A beaten enemy goes back to its spawn point, while the winner drops its target
// and retreats.
void Animal_Menu::Initialise(bool isPlayer, MenuDiorama& diorama, SceneObject& spawnPoint) {
  isPlayer_ = isPlayer;
  diorama_ = diorama;
  spawnPoint_ = spawnPoint;
  for (const auto& renderer : renderers) renderer->material = isPlayer ? playerMaterial : enemyMaterial;
  if (isPlayer) {
    const Vec2 scatter = Random().InsideUnitCircle();
    agent->Warp(spawnPoint.Position() + Vec3{scatter.x, 0, scatter.y});
  }
  agent->speed = walkingMovementSpeed;
  animator->SetBool("Walking", true);
  animator->SetBool("Active", true);
  currentHealth_ = health;
  agent->SetEnabled(false);
}

void Animal_Menu::Activate() {
  agent->SetEnabled(true);
  agent->isStopped = false;
  animator->SetBool("Walking", true);
}

void Animal_Menu::Update() {
  if (!agent->IsEnabled() || !spawnPoint_) return;
  if (!target) {
    // After Retreat the fighter keeps its last destination until the timer runs out, and then
    // heads home. The timer starts at zero, so a fresh fighter without a target heads there at
    // once.
    retreatTimer_ -= Time::Delta();
    if (retreatTimer_ <= 0) agent->SetDestination(spawnPoint_->Position());
    return;
  }
  const Vec3 goal = target->Owner().Position();
  // The gap lies between the two edges: centres 1.5 apart with radii of 0.5 leave 0.5, which by
  // default is close enough to slow down but too far to strike.
  const float gap = glm::distance(Owner().Position(), goal) - agent->radius - target->agent->radius;
  agent->speed = gap < slowdownDistance ? attackingMovementSpeed : walkingMovementSpeed;
  agent->SetDestination(goal);
  // The flag holds back further triggers until Attack clears it.
  if (!attacking_ && animator->CurrentState(1) == "CH_Walk_CLP" && gap < attackRange) {
    attacking_ = true;
    animator->SetTrigger("Attack");
  }
}

void Animal_Menu::Attack() {
  attacking_ = false;
  if (MenuDiorama::ShouldPlayDioramaAudio()) Audio::Play("SFX_Melee");
  if (!target || target->isPlayer_) return;
  target->currentHealth_ -= damage;
  if (target->currentHealth_ >= 0) return;
  target->ResetToSpawn();
  Retreat();
}

void Animal_Menu::CheckTarget(float distance) {
  // Measured from this fighter's own spawn point, not from where it stands now.
  if (target && glm::distance(target->Owner().Position(), spawnPoint_->Position()) > distance) Retreat();
}

void Animal_Menu::Retreat() {
  target = nullptr;
  retreatTimer_ = retreatTime;
  agent->speed = walkingMovementSpeed;
}

void Animal_Menu::ResetToSpawn() {
  diorama_->ShowCoinFX(deathPivot->Position());
  FXMaster::EmitFX(deathFX, deathPivot->Position(), {}, {}, &enemyMaterial);
  agent->Warp(spawnPoint_->Position());
  agent->speed = walkingMovementSpeed;
  currentHealth_ = health;
  diorama_->UpdateTargets();
  if (MenuDiorama::ShouldPlayDioramaAudio() && !MasterManager::RewardsManager().IdleChestAtCapacity()) {
    Audio::Play("UI_MMChestFillAnim");
  }
}

}  // namespace game
