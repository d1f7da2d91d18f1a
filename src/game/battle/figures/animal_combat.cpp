// Hits, damage, death and its rewards, and the gate on perks.
#include "game/art/sound_names.h"
#include "game/battle/figures/animal.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/figures/animal_stat_modifier.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/master_manager.h"
#include "game/core/variables.h"
#include "game/online/remote/ab_testing_manager.h"
#include "game/progression/areas/menu_diorama.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/missions/mission_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/hud/flyout_manager.h"

namespace game {
namespace {

// Up to this campaign level index the player cannot lose.
constexpr int kLastProtectedLevel = 2;

// Looked up by weightClass_ in Die, for battle enemies and for enemies in the menu alike.
constexpr EnumArray<AnimalWeights, SoundName> kEnemyDeathSounds{"SFX_EnemyDeath1", "SFX_EnemyDeath2",
                                                                "SFX_EnemyDeath3"};

}  // namespace

void Animal::PlayMeleeSound() const {
  if (!isMenuAnimal || MenuDiorama::ShouldPlayDioramaAudio())
    Audio::Play(IsBoss() ? SoundName("SFX_BossMelee") : SoundName("SFX_Melee"));
}

void Animal::Attack() {
  PlayMeleeSound();
  // Without a target the swing is still heard, but there is no hit and no attack effect.
  if (!targetAnimal_) return;
  Hit(*targetAnimal_, GetModifiedAttackDamage());
  PlayAttackPFX();
}

// The nerf is already in damage through UpdateDamage. The attack factor is read anew on each call,
// so a modifier that starts or ends counts from the next hit.
float Animal::GetModifiedAttackDamage() const { return damage * statModifier->Factor(ModifiableAnimalStats::Attack); }

// UpdateAttackTimer counts this down in seconds, so a smaller factor means faster attacks: 2 with
// a factor of 0.5 waits 1 second.
float Animal::GetModifiedAttackSpeed() const {
  return attackSpeed_ * statModifier->Factor(ModifiableAnimalStats::AttackSpeed);
}

void Animal::UpdateDamage() { damage = uneditedDamage_ * MasterManager::BattleManager().CurrentNerfMultiplier(); }

void Animal::Damage(float amount, const Ref<Animal>& aggressor, AnimalTypes damageType) {
  DamageFinalHit(amount, aggressor, damageType);
}

// The dead, and those in the middle of a special, are immune on both sides. Beyond that only
// player figures are protected: in the menu, or when the army size is 1 at campaign level index 0
// to 2. At index 3 that same figure can die.
bool Animal::IsImmune() const {
  if (dead_ || IsUsingSpecial()) return true;
  if (!isPlayer) return false;
  return isMenuAnimal || (MasterManager::BattleManager().PlayerArmySize() == 1 &&
                          MasterManager::LevelManager().CurrentCampaignLevelIndex() <= kLastProtectedLevel);
}

// True only for the hit that kills. With health 10 and hits of 6, the first leaves 4 and returns
// false, the second leaves -2 and returns true, and a third returns false because the dead are
// immune.
bool Animal::DamageFinalHit(float amount, const Ref<Animal>& aggressor, AnimalTypes /*damageType*/) {
  if (IsImmune()) return false;
  health -= amount;
  // Only targetAnimal_ changes. searchedTarget_ still names the old target, which is the mismatch
  // that IsLedAstray looks for.
  if (aggressor && currentState_ != AnimalStates::Attacking) targetAnimal_ = aggressor;
  if (!isMenuAnimal && prefabContainer->IsPlacedAsBoss()) prefabContainer->UpdateBossHealth();
  if (health > 0) return false;
  Die();
  return true;
}

void Animal::DelayDamage(float amount, const Ref<Animal>& aggressor, AnimalTypes damageType, float delay) {
  if (Owner().ActiveInHierarchy()) StartRoutine(DamageAfter(amount, aggressor, damageType, delay));
}

// The aggressor is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the wait. Immunity is judged when the damage lands, not when it is
// scheduled.
Routine Animal::DamageAfter(float amount, Ref<Animal> aggressor, AnimalTypes damageType, float delay) {
  co_await WaitSeconds(delay);
  Damage(amount, aggressor, damageType);
}

void Animal::Die() {
  // Keeps a second call from removing the figure again or paying its reward twice.
  if (dead_) return;
  if (!isMenuAnimal) MasterManager::BattleManager().RemoveFromCurrentAnimals(*this, isPlayer);
  // From here on IsImmune turns hits away, IsFighting is false and the loop in UseSpecialRepeating
  // ends.
  dead_ = true;
  health = 0;

  if (isPlayer) {
    Audio::Play("SFX_FriendlyDeath");
  } else if (!isMenuAnimal) {
    Audio::Play(kEnemyDeathSounds[weightClass_]);
    RewardKill();
  } else if (MenuDiorama::ShouldPlayDioramaAudio()) {
    Audio::Play(kEnemyDeathSounds[weightClass_]);
    if (!MasterManager::RewardsManager().IdleChestAtCapacity()) Audio::Play("UI_MMChestFillAnim");
  }
  prefabContainer->CheckToDisable();
  PlayDeathPFX();

  if (isMenuAnimal) {
    MenuDiorama& diorama = *MenuDiorama::activeInstance;
    diorama.ShowCoinFX(Position());
    diorama.OnEnemyDie();
    diorama.UpdateTargets();
  } else {
    Audio::Play("SFX_Death");
    // Comes last, after the reward flyout and the death effect have used the figure while it was
    // active. A menu figure is not switched off here.
    Owner().SetActive(false);
  }
}

// Ranks count from 1, so rank 1 reads entry 0. With an entry of 2, a base reward of 5 and a test
// multiplier of 1.5, base is 10 and coins is 15. A reward below 1 shows and pays nothing, but the
// kill still counts for missions.
void Animal::RewardKill() {
  const int base = ToInt(Variables::GetFloat(Variables::coinRewardMultiplier, Rank() - 1) * stats.baseCurrencyReward);
  const int coins = ToInt(ABTestingManager::BattleCoinRewardMultiplier() * base);
  if (coins >= 1) {
    if (const auto& flyouts = FlyoutManager::instance; flyouts && flyouts->Owner().ActiveInHierarchy()) {
      flyouts->ShowCurrencyFlyout(Owner(), Currency::Coins, coins);
    }
    // A kill of a figure placed as boss shows its flyout, but its coins are not added to the round
    // here.
    if (!prefabContainer->IsPlacedAsBoss()) {
      MasterManager::InventoryManager().AddToRewardsThisRound(coins, Currency::Coins, true);
    }
  }
  MissionManager& missions = MasterManager::MissionManager();
  missions.AddToMissionProgress(Missions::KillAnimals, 1);
  if (missions.CurrentTarget() == animalEnum) missions.AddToMissionProgress(Missions::KillSpecificAnimals, 1);
}

// Player figures need no rank for their perk, enemies do: with rankPerkUnlockedAt at 3, an enemy
// of rank 2 has none.
bool Animal::CanUsePerk() const { return !IsBoss() && !isMenuAnimal && (isPlayer || Rank() >= rankPerkUnlockedAt); }

void Animal::UseSpecial() { MasterManager::MissionManager().AddToMissionProgress(Missions::TriggerPerks, 1); }

void Animal::StartUseSpecialRepeating(float time) {
  // Two loops running at once would trigger the special twice per interval.
  useSpecialRoutine_.Stop();
  useSpecialRoutine_ = StartRoutine(UseSpecialRepeating(time));
}

Routine Animal::UseSpecialRepeating(float time) {
  while (!dead_) {
    co_await WaitSeconds(time);
    // The figure may have died or the battle ended during the wait. A turn missed for lack of a
    // fight is skipped, and the loop goes on while the figure lives.
    if (IsFighting()) UseSpecial();
  }
}

void Animal::UseSpecialAfter(float minDelay, float maxDelay) {
  if (CanUsePerk()) StartRoutine(DelayedSpecial(Random().Range(minDelay, maxDelay)));
}

Routine Animal::DelayedSpecial(float delay) {
  co_await WaitSeconds(delay);
  if (IsFighting()) UseSpecial();
}

bool Animal::IsFighting() const {
  const BattleManager& battle = MasterManager::BattleManager();
  return !dead_ && battle.BattleInProgress() && !battle.Side(!isPlayer).empty();
}

}  // namespace game
