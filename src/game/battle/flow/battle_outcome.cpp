// What a battle's result brings: rewards, progress, reports, and the nerf that eases the next try.
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/figures/animal.h"
#include "game/battle/flow/battle_manager.h"
#include "game/battle/grid/fight_area.h"
#include "game/core/master_manager.h"
#include "game/core/save/save_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/online/remote/ab_testing_manager.h"
#include "game/online/social/leaderboard_achievement_manager.h"
#include "game/progression/challenges/challenges_container.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/missions/mission_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/wallet/inventory_manager.h"

namespace game {
namespace {

using Status = AnalyticsManager::Status;

// Turns a finished battle into rewards, reports, progress and a weaker or restored enemy. Win pays
// out before it reports, because the report reads the round's coins, and it moves the campaign or
// challenge on last, so the reports still name the level just fought. Lose reports, forgets the
// last completed level and may deepen the nerf. Changes to the nerf pass through SetNerf, which
// keeps memory and save in step; Initialise has to load it before a battle uses it.
std::string Source(const FightArea& area) { return area.IsChallengeLevel() ? "challenge" : "mainGame"; }

// Null has two meanings: no challenge is being fought, or its info was not found. Callers that
// need to tell them apart also ask IsChallengeLevel.
ChallengeInfo* ChallengeOf(const FightArea& area) {
  if (!area.IsChallengeLevel()) return nullptr;
  return MasterManager::ChallengesContainer().GetChallengeInfo(area.CurrentLevel()->challengeLevel);
}

void ReportWallet(std::string_view outcome, const FightArea& area) {
  const InventoryManager& wallet = MasterManager::InventoryManager();
  // A lost campaign level with index 12, 340 coins and 5 gems left gives
  // "battle_lost:Level_level12:340:5".
  AnalyticsManager::SendGameAnalyticEvent(fmt::format("{}:Level_{}:{}:{}", outcome, area.LevelNameForAnalytics(),
                                                      wallet.GetAmountOfCurrency(Currency::Coins),
                                                      wallet.GetAmountOfCurrency(Currency::Gems)));
}

void ReportObjective(Status status, const FightArea& area) {
  const ChallengeInfo* challenge = ChallengeOf(area);
  // Missing info is only logged; the event still goes out, with the campaign index below.
  if (area.IsChallengeLevel() && !challenge) {
    Log::Error("Unable to find the Challenge Info for the level '{}'", EnumName(area.CurrentLevel()->challengeLevel));
  }
  // Challenge indices go out as they are and campaign indices negated: challenge step 3 is 3,
  // campaign level 12 is -12. The index is read live, so this has to run before the level moves
  // on.
  const int index =
      challenge ? challenge->currentIndex : -MasterManager::LevelManager().GetCurrentCampaignLevel().levelIndex;
  AnalyticsManager::SendObjectiveEvent(Source(area), index, status, AnalyticsManager::ObjectiveType::levelComplete,
                                       MasterManager::ArmyManager().CurrentFormation());
}

void ReportRewards(const FightArea& area) {
  const Level& level = *area.CurrentLevel();
  // Coins are the round's total, so the rewards must already have been granted. They are listed
  // even at zero, unlike gems and chests.
  AnalyticsManager::Items items{
      TransactionParameter::Coins(MasterManager::InventoryManager().GetRewardsThisRound(Currency::Coins))};
  if (const int gems = level.currencyRewards[Currency::Gems]; gems > 0) {
    items.push_back(TransactionParameter::Gems(gems));
  }
  for (const ChestTypes chest : {ChestTypes::BasicChest, ChestTypes::EpicChest}) {
    if (level.chestRewards[chest] > 0) {
      items.push_back({std::string(EnumName(chest)), TransactionParameter::ItemType::grind, 1});
    }
  }
  AnalyticsManager::SendTransactionEvent(Source(area) + "Battle", AnalyticsManager::TransactionType::source, items);
}

}  // namespace

void BattleManager::Initialise() {
  SaveManager& saves = MasterManager::SaveManager();
  // A saved value beyond the present limit is pulled back: -30 with a maximum of 20 becomes -20.
  // The maximum must be loaded by now and must not be negative, or the clamp's bounds would cross.
  currentNerf_ = std::clamp(static_cast<float>(saves.GetInt(SavedInts::CurrentDamageNerf)), -maximumDamageNerf, 0.f);
  movingNerfClaimed_ = saves.GetInt(SavedInts::MovingNerfClaimed) == 1;
}

void BattleManager::Win(const FightArea& area) {
  // Set first, because GiveRewards pays for this level. The shared pointer keeps it alive after
  // the campaign has moved on.
  lastLevelCompleted_ = area.CurrentLevel();
  GiveRewards();
  ReportWallet("battle_won", area);
  ReportRewards(area);
  ReportObjective(Status::win, area);
  AnalyticsManager::SendLevelCompleteTenjinEvent(lastLevelCompleted_->levelIndex + 1);

  if (!area.IsPvpLevel()) {
    LevelManager& levels = MasterManager::LevelManager();
    // Read before the campaign advances, so a campaign win scores the level just won and not the
    // next one.
    MasterManager::LeaderboardAchivementManager().ReportLeaderboardScore(levels.GetCurrentCampaignLevel().levelIndex);
    if (!area.IsChallengeLevel()) {
      levels.MoveToNextCampaignLevel();
      // Only a campaign win clears the nerf and lets rearranging count again; a challenge win
      // leaves both as they were.
      SetNerf(0, false);
    } else if (ChallengeInfo* challenge = ChallengeOf(area)) {
      challenge->MoveToNextLevel();
    }
  }
  MasterManager::MissionManager().AddToMissionProgress(Missions::BattleVictories, 1);
}

void BattleManager::Lose(const FightArea& area, bool surrender) {
  ReportWallet("battle_lost", area);
  ReportObjective(Status::lose, area);
  // With null here, a later GiveRewards logs an error and grants nothing.
  lastLevelCompleted_ = nullptr;
  // A surrender does not count, so starting and giving up repeatedly leaves enemy damage
  // unchanged.
  if (!surrender && !area.IsChallengeLevel() && !area.IsPvpLevel()) AddToNerf(DamageNerfType::Loss);
}

void BattleManager::GiveRewardsForLevel(int levelId, bool showRewards) {
  // The local copy outlives the call that gets its address; an unknown id is passed on as null.
  const std::optional<Level> level = MasterManager::LevelManager().GetLevelByLevelId(levelId);
  GiveRewardsForLevel(level ? &*level : nullptr, showRewards);
}

void BattleManager::GiveRewardsForLevel(const Level* level, bool showRewards) {
  if (!level) return Log::Error("GiveRewardsForLevel: Provided _level is null. Cannot grant rewards.");
  if (level->unlocksAnimal) {
    const int unitID = MasterManager::AnimalsContainer().GetIDFromEnum(level->animalUnlockable);
    MasterManager::ArmyManager().UnlockAnimal(unitID);
    MasterManager::RewardsManager().UnlockAnimal(unitID);
    MasterManager::RewardsManager().ClearCardsBoughtSinceLastUnlock();
  }
  InventoryManager& wallet = MasterManager::InventoryManager();
  // The base reward is separate from the listed currencies, so the loop adds to it: 100 base and
  // 50 listed coins make 150.
  wallet.AddToRewardsThisRound(level->ActualBaseCoinReward(), Currency::Coins, showRewards);
  for (const Currency currency : EnumValues<Currency>()) {
    wallet.AddToRewardsThisRound(level->currencyRewards[currency], currency, showRewards);
  }
  for (const ChestTypes chest : EnumValues<ChestTypes>()) {
    if (level->chestRewards[chest] > 0) wallet.AddToChests(level->chestRewards[chest], chest);
  }
}

void BattleManager::AddToNerf(DamageNerfType type) {
  const bool moving = type == DamageNerfType::Moving;
  if (currentNerf_ <= -maximumDamageNerf || (moving && movingNerfClaimed_)) return;
  // With -18 points, 5 for a loss and a maximum of 20, this asks for -23 and SetNerf stops at -20.
  // A loss keeps the moving claim as it was.
  SetNerf(currentNerf_ - (moving ? damageNerfForMoving : damageNerfForLosing), movingNerfClaimed_ || moving);
  // Enemies may already be on the field when the player rearranges the grid, so their damage is
  // refreshed at once.
  if (moving) UpdateEnemyAnimalDamage();
  Log::Info("Current Damage Nerf {}%", currentNerf_);
}

void BattleManager::SetNerf(float nerf, bool movingNerfClaimed) {
  currentNerf_ = std::clamp(nerf, -maximumDamageNerf, 0.f);
  movingNerfClaimed_ = movingNerfClaimed;
  MasterManager::SaveManager().SetInt(SavedInts::CurrentDamageNerf, ToInt(currentNerf_));
  MasterManager::SaveManager().SetInt(SavedInts::MovingNerfClaimed, movingNerfClaimed ? 1 : 0);
}

float BattleManager::CurrentNerfMultiplier() const {
  // -20 points give (-20 + 100) / 100 = 0.8. Outside the test the factor is 1, though the nerf is
  // still counted and saved.
  return ABTestingManager::NerfEnemyDamageWhenLose() ? (currentNerf_ + 100) / 100 : 1;
}

void BattleManager::UpdateEnemyAnimalDamage() {
  // This walks the live list, so UpdateDamage must not add or remove figures.
  for (const auto& figure : enemyArmy_) figure->UpdateDamage();
}

}  // namespace game
