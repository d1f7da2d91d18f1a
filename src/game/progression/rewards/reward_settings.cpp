// The economy's designer numbers, from assets/economy/rewards.json.
#include "game/progression/rewards/reward_settings.h"

#include "engine/base/data.h"

namespace game {
namespace {

void ReadPositive(const Data& data, std::string_view key, int& field) {
  data.Required(key, field);
  data[key].Check(field > 0, "must be above 0");
}

void ReadOdds(const Data& data, std::string_view key, std::vector<int>& odds) {
  data.Required(key, odds);
  data[key].Check(std::ssize(odds) == kEnumCount<AnimalRarity>, "expected one percentage for each rarity");
}

}  // namespace

void Read(const Data& data, TicketRewardItem& item) {
  ReadPositive(data, "tickets", item.ticketUnlockThreshold);
  data.Required("reward", item.reward);
  data.Optional("pack", item.cardPackType);
  data.Optional("currency", item.currencyType);
  data.Optional("amount", item.currencyAmount);
  data.Optional("chest", item.chestType);
  data.Check(item.chestType <= ChestTypes::EpicChest, "only basic and epic chests can be held");
}

void Read(const Data& data, RewardSettings& settings) {
  ReadOdds(data, "basicChestOdds", settings.basicChestOdds);
  ReadOdds(data, "epicChestOdds", settings.epicChestOdds);
  ReadOdds(data, "cardBuyingOdds", settings.cardBuyingOdds);
  ReadOdds(data, "cardRerollOdds", settings.cardRerollOdds);
  data.Required("luckyBoostRankUpgradeOdds", settings.luckyBoostRankUpgradeOdds);
  ReadPositive(data, "luckyBoostProgressInterval", settings.luckyBoostProgressInterval);

  data.Required("cardCostCurve", settings.cardCostCurve);
  data.Required("cardInitialCost", settings.cardInitialCost);
  data.Required("cardFinalCost", settings.cardFinalCost);
  ReadPositive(data, "cardPurchasesToReachFinal", settings.cardPurchasesToReachFinal);
  ReadPositive(data, "cardPurchaseMultiplier", settings.cardPurchaseMultiplier);
  data.Required("costForReroll", settings.CostForReroll);
  data.Required("rerollUnlockLevel", settings.RerollUnlockLevel);

  data.Required("adWatchHoursValue", settings.adWatchHoursValue);
  data.Required("vipTimerMultiplier", settings.vipTimerMultiplier);
  data["vipTimerMultiplier"].Check(settings.vipTimerMultiplier > 0, "must be above 0");
  data.Required("onboardingRewardQueueBasic", settings.onboardingRewardQueueBasic);
  data.Required("onboardingRewardQueueEpic", settings.onboardingRewardQueueEpic);

  ReadPositive(data, "baseIdleCoinAmount", settings.baseIdleCoinAmount);
  data.Required("coinIdleSectionIncrease", settings.coinIdleSectionIncrease);
  data.Required("baseIdleGemAmount", settings.baseIdleGemAmount);
  data.Required("gemIdleSectionIncrease", settings.gemIdleSectionIncrease);
  data.Required("levelIncrement", settings.levelIncrement);
  ReadPositive(data, "idleChestCapacity", settings.idleChestCapacity);

  ReadPositive(data, "spinWheelSpinsPerDay", settings.spinWheelSpinsPerDay);
  data.Required("ticketRewardItems", settings.ticketRewardItems);
  data.Check(std::ranges::is_sorted(settings.ticketRewardItems, {}, &TicketRewardItem::ticketUnlockThreshold),
             "ticket thresholds must ascend");
  data.Required("rewardSprites", settings.rewardSprites);
  data.Required("bossRewardSections", settings.BossRewardSections);
  data.Required("gemRewardForBoss", settings.GemRewardForBoss);
}

}  // namespace game
