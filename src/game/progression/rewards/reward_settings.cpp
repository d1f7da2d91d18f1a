// The economy's designer numbers, from assets/economy/rewards.json.
#include "game/progression/rewards/reward_settings.h"

#include "engine/base/data.h"
#include "engine/canvas/image.h"

namespace game {
namespace {

// Fills the reward economy's settings from JSON and checks the values that later arithmetic and
// lookups rely on. RewardSettings is read key by key, with the rarity odds going through ReadOdds
// and the ticket rewards described by TicketRewardItem entries. The checks sit here because the
// reward code uses the numbers without testing them again.
void ReadOdds(const Data& data, std::string_view key, std::vector<int>& odds) {
  data.Required(key, odds);
  // RewardsManager::GetRarity casts a position in this list to a rarity, so a longer list could
  // yield a value beyond the last one.
  data[key].Check(std::ssize(odds) == kEnumCount<AnimalRarity>, "expected one percentage for each rarity");
}

}  // namespace

void Read(const Data& data, TicketRewardItem& item) {
  item.ticketUnlockThreshold = data.GetPositive("tickets");
  data.Required("reward", item.reward);
  // An omitted optional key leaves the struct's default, so an entry with just "tickets" and
  // "reward" keeps a basic pack, zero coins and a basic chest.
  data.Optional("pack", item.cardPackType);
  data.Optional("currency", item.currencyType);
  data.Optional("amount", item.currencyAmount);
  data.Optional("chest", item.chestType);
  // The comparison relies on the order of ChestTypes: a type placed after EpicChest is refused.
  // RewardsManager keeps timers for these two types alone.
  data.Check(item.chestType <= ChestTypes::EpicChest, "only basic and epic chests can be held");
}

void Read(const Data& data, RewardSettings& settings) {
  ReadOdds(data, "basicChestOdds", settings.basicChestOdds);
  ReadOdds(data, "epicChestOdds", settings.epicChestOdds);
  ReadOdds(data, "cardBuyingOdds", settings.cardBuyingOdds);
  ReadOdds(data, "cardRerollOdds", settings.cardRerollOdds);
  data.Required("luckyBoostRankUpgradeOdds", settings.luckyBoostRankUpgradeOdds);
  settings.luckyBoostProgressInterval = data.GetPositive("luckyBoostProgressInterval");

  data.Required("cardCostCurve", settings.cardCostCurve);
  data.Required("cardInitialCost", settings.cardInitialCost);
  data.Required("cardFinalCost", settings.cardFinalCost);
  // CardPrice divides by this number, so it must not be zero.
  settings.cardPurchasesToReachFinal = data.GetPositive("cardPurchasesToReachFinal");
  settings.cardPurchaseMultiplier = data.GetPositive("cardPurchaseMultiplier");
  data.Required("costForReroll", settings.CostForReroll);
  data.Required("rerollUnlockLevel", settings.RerollUnlockLevel);

  data.Required("adWatchHoursValue", settings.adWatchHoursValue);
  data.Required("vipTimerMultiplier", settings.vipTimerMultiplier);
  // The multiplier scales a chest's full wait; at 0 each new chest would be ready at once.
  data["vipTimerMultiplier"].Check(settings.vipTimerMultiplier > 0, "must be above 0");
  data.Required("onboardingRewardQueueBasic", settings.onboardingRewardQueueBasic);
  data.Required("onboardingRewardQueueEpic", settings.onboardingRewardQueueEpic);

  settings.baseIdleCoinAmount = data.GetPositive("baseIdleCoinAmount");
  data.Required("coinIdleSectionIncrease", settings.coinIdleSectionIncrease);
  data.Required("baseIdleGemAmount", settings.baseIdleGemAmount);
  data.Required("gemIdleSectionIncrease", settings.gemIdleSectionIncrease);
  data.Required("levelIncrement", settings.levelIncrement);
  settings.idleChestCapacity = data.GetPositive("idleChestCapacity");

  settings.spinWheelSpinsPerDay = data.GetPositive("spinWheelSpinsPerDay");
  data.Required("ticketRewardItems", settings.ticketRewardItems);
  // Equal neighbours pass: 5, 5, 10 is accepted, while 5, 10, 8 is refused.
  data.Check(std::ranges::is_sorted(settings.ticketRewardItems, {}, &TicketRewardItem::ticketUnlockThreshold),
             "ticket thresholds must ascend");
  data.Required("rewardSprites", settings.rewardSprites);
  Image::RequireSprites(data["rewardSprites"]);
  data.Required("bossRewardSections", settings.BossRewardSections);
  data.Required("gemRewardForBoss", settings.GemRewardForBoss);
}

}  // namespace game
