// The economy's designer numbers, from assets/economy/rewards.json.
#pragma once

#include <string>
#include <vector>

#include "game/battle/catalogue/animal_enums.h"
#include "game/progression/rewards/reward_types.h"

namespace game {

struct RewardSettings {
  // Percentages in rarity order.
  std::vector<int> basicChestOdds, epicChestOdds, cardBuyingOdds, cardRerollOdds;
  // The chance, from 0 to 1, that a lucky-boost card comes at rank 2.
  EnumArray<AnimalRarity, float> luckyBoostRankUpgradeOdds;
  int luckyBoostProgressInterval = 10;

  Curve cardCostCurve;
  int cardInitialCost = 0;
  int cardFinalCost = 0;
  int cardPurchasesToReachFinal = 1;
  int cardPurchaseMultiplier = 1;

  // Hours that one ad takes off a chest's wait.
  int adWatchHoursValue = 0;
  float vipTimerMultiplier = 1;
  // What chests give, in turn, early in the campaign.
  std::vector<Animals> onboardingRewardQueueBasic, onboardingRewardQueueEpic;

  // Per hour; both rates rise every `levelIncrement` levels.
  int baseIdleCoinAmount = 0, coinIdleSectionIncrease = 0;
  int baseIdleGemAmount = 0, gemIdleSectionIncrease = 0;
  int levelIncrement = 0;
  // In hours of income.
  int idleChestCapacity = 0;

  int spinWheelSpinsPerDay = 3;
  std::vector<TicketRewardItem> ticketRewardItems;
  // Indexed by LevelRewards.
  std::vector<std::string> rewardSprites;

  // In gems.
  int CostForReroll = 25;
  int RerollUnlockLevel = 30;
  // How many times a boss drops coins over its health; the last drop adds the gems.
  float BossRewardSections = 3;
  int GemRewardForBoss = 10;
};

void Read(const Data& data, RewardSettings& settings);

}  // namespace game
