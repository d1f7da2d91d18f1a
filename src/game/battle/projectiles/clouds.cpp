// The poison pool and the toxic cloud.
#include "game/battle/projectiles/clouds.h"

#include "engine/base/sequences.h"
#include "game/art/sound_names.h"
#include "game/battle/effects/effect_object.h"
#include "game/battle/effects/fx_master.h"
#include "game/battle/figures/animal.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/master_manager.h"

namespace game {

// The effect is emitted once at the current position, and it is kept so that OnDestroy can hide
// it.
void Cloud::Begin(float lifeSpan, float range, FXTypes fx, bool isPlayer) {
  timeLeft_ = lifeSpan;
  range_ = range;
  isPlayer_ = isPlayer;
  effect_ = FXMaster::EmitFX(fx, Owner().Position());
}

void Cloud::Update() {
  // A pause holds the cloud only while a battle runs. Once the battle is over it is destroyed even
  // when paused.
  const BattleManager& battle = MasterManager::BattleManager();
  // Even a hit for nothing would feed rage and dodges.
  if (battle.BattleInProgress() && (MasterManager::Paused() || Time::Delta() == 0)) return;
  timeLeft_ -= Time::Delta();
  // Time is taken off first, so the frame in which it runs out harms nobody.
  if (timeLeft_ < 0 || !battle.BattleInProgress()) return Owner().Destroy();
  for (const auto& enemy : battle.GetEnemies(isPlayer_)) {
    // Entries may be none. An enemy exactly at the range is still hit.
    if (enemy && glm::distance(enemy->Position(), Owner().Position()) <= range_) Affect(*enemy);
  }
}

void Cloud::OnDestroy() { Hide(effect_); }

Template PoisonCloud::Prefab() {
  return {"PoisonCloud", [](SceneObject& object) { object.Add<PoisonCloud>(); }};
}

void PoisonCloud::Initialise(float poisonDuration, float lifeSpan, float range, FXTypes fx, bool isPlayer) {
  poisonDuration_ = poisonDuration;
  targets_.clear();
  Begin(lifeSpan, range, fx, isPlayer);
  Audio::Play("SFX_PoisonPool");
}

void PoisonCloud::Affect(Animal& enemy) {
  // An enemy that leaves and comes back isn't poisoned again.
  if (ArrayContains(targets_, Ref(enemy))) return;
  targets_.emplace_back(enemy);
  enemy.Poison(poisonDuration_);
}

Template ToxicCloud::Prefab() {
  return {"ToxicCloud", [](SceneObject& object) { object.Add<ToxicCloud>(); }};
}

void ToxicCloud::Initialise(float dps, float lifeSpan, float range, FXTypes fx, bool isPlayer) {
  dps_ = dps;
  Begin(lifeSpan, range, fx, isPlayer);
}

// Scaled by the frame time: 20 per second at 0.02 seconds a frame is 0.4 a frame, so the frame
// rate doesn't change the total.
void ToxicCloud::Affect(Animal& enemy) { enemy.Damage(dps_ * Time::Delta(), {}, AnimalTypes::Meelee); }

}  // namespace game
