// The debug menu's way past the tutorials.
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/flow/battle_manager.h"
#include "game/battle/grid/fight_area.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/core/save/save_manager.h"
#include "game/core/variables.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/missions/mission_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/wallet/inventory_manager.h"

namespace game {
namespace {

// Marks the tutorials as seen and, for a player still inside them, plays their levels out so that
// the rewards and a card are really given. The managers are first initialised again here, with the
// variables and the save manager ahead of those that follow. Then each tutorial level pays out,
// one card is bought when the coins allow, and the campaign level moves on. A save is requested at
// the end.
void InitialiseAgain() {
  Variables::Init();
  MasterManager::SaveManager().Initialise();
  MasterManager::BattleManager().Initialise();
  MasterManager::LevelManager().Initialise();
  MasterManager::AnimalsContainer().Initialise();
  MasterManager::ArmyManager().Initialise();
  MasterManager::InventoryManager().Initialise();
  MasterManager::RewardsManager().Initialise();
  MasterManager::MissionManager().Initialise();
}

bool TryBuyCard() {
  InventoryManager& wallet = MasterManager::InventoryManager();
  RewardsManager& rewards = MasterManager::RewardsManager();
  // Leaves before anything is taken, so the caller can try again after the next level.
  if (!wallet.HasEnoughCurrency(rewards.CurrentCostForCard(), Currency::Coins, true)) return false;
  wallet.RemoveFromCurrencies(rewards.CurrentCostForCard(), Currency::Coins);
  MasterManager::ArmyManager().AddToArmy(rewards.BuyCard(), 1, true, false, true);
  // Otherwise the unit stays queued for the next set-up.
  if (FightArea::HasInitialised() && FightArea::Instance()->IsSetup()) {
    FightArea::Instance()->PlaceNewAnimalQueueOnGrid();
  }
  return true;
}

void PlayOutTutorialLevels() {
  InventoryManager& wallet = MasterManager::InventoryManager();
  bool boughtCard = false;
  // Covers ids 0, 1 and 2, as the first level after the tutorials is 3.
  for (int levelId = 0; levelId < Global::PostFTUELevelId; ++levelId) {
    const Level level = MasterManager::LevelManager().GetLevelByLevelId(levelId).value();
    MasterManager::BattleManager().GiveRewardsForLevel(&level, false);
    wallet.AddToRewardsThisRound(RewardsManager::CalculateTotalCoinRewardForEnemyTeamKills(level), Currency::Coins,
                                 false);
    // Ending the round comes before the purchase, so that this level's coins can count towards the
    // card.
    wallet.EndRound();
    // Tried after each level until one purchase succeeds; the short circuit then prevents a
    // second.
    boughtCard = boughtCard || TryBuyCard();
  }
  MasterManager::SaveManager().SetInt(SavedInts::CurrentCampaignLevel, Global::PostFTUELevelId);
}

// Reads the stored preference directly, under the enum value's name, so it does not go through a
// save manager that InitialiseAgain has yet to start.
int StoredInt(SavedInts id) { return ExtendedPlayerPrefs::GetInt(EnumName(id)); }

}  // namespace

void Global::SkipAllFTUE() {
  ExtendedPlayerPrefs::SetInt("Has_Seen_FoodThrow_FTUE", 1);
  SkipFTUE();
}

void Global::SkipFTUE() {
  for (const char* key : {"Has_Seen_Buying_FTUE", "Has_Seen_Merging_FTUE", "Has_Seen_Chest_FTUE"}) {
    ExtendedPlayerPrefs::SetInt(key, 1);
  }
  // A player at level 3 or beyond, or with a non-zero container, gets only the flags and the save;
  // replaying would set the campaign level back to 3.
  if (StoredInt(SavedInts::CurrentCampaignLevelContainer) == 0 &&
      StoredInt(SavedInts::CurrentCampaignLevel) < PostFTUELevelId) {
    InitialiseAgain();
    PlayOutTutorialLevels();
  }
  MasterManager::SaveManager().RequestSave();
}

}  // namespace game
