// The wheel's slots, from assets/economy/wheel.json.
#include "game/progression/rewards/spin_wheel_data.h"

#include "engine/base/data.h"
#include "engine/canvas/image.h"
#include "game/core/master_manager.h"
#include "game/progression/store/store_info.h"

namespace game {

// Turns each wheel slot's data into a reward and works out what a currency slot pays. The stage,
// which grows with the cards bought, picks the amount and is held within the list: with amounts
// 50, 100 and 150, stage 1 pays 100 and stage 5 pays 150. An animal slot has no amounts, so
// calling this on one throws.
int SpinWheelReward::CurrencyAmount() const {
  const int stage = MasterManager::StoreInfo().GetCurrentStoreCoinsRewardStage();
  return CurrencyAmounts.at(std::min<std::size_t>(std::max(stage, 0), CurrencyAmounts.size() - 1));
}

std::vector<std::string> SpinWheelData::GetAllUniqueItemIDs() const {
  std::vector<std::string> ids;
  for (const auto& slot : CurrencyItems) ids.push_back(slot.ItemID);
  return ids;
}

void Read(const Data& data, SpinWheelReward& reward) {
  data.Required("id", reward.ItemID);
  data.Required("chance", reward.Chance);
  data.Required("icon", reward.Icon);
  Image::RequireSprites(data["icon"]);
  // The presence of "rarity" alone makes a slot an animal slot. Its currency fields then keep
  // their defaults, and any "currency" or "amounts" beside it go unread.
  if (data.Has("rarity")) {
    reward.RewardType = SpinWheelReward::SpinWheelRewardType::Animal;
    data.Required("rarity", reward.AnimalRarity);
    data.Optional("rank", reward.AnimalRank);
    return;
  }
  data.Required("currency", reward.CurrencyType);
  data.Required("amounts", reward.CurrencyAmounts);
  data.Check(reward.CurrencyType != Currency::StableExpansion, "the wheel pays coins or gems");
  data.Check(!reward.CurrencyAmounts.empty(), "a slot needs an amount");
}

void Read(const Data& data, SpinWheelData& wheel) { data.Required("slots", wheel.CurrencyItems); }

}  // namespace game
