// The wheel's slots, from assets/economy/wheel.json.
#pragma once

#include <string>
#include <vector>

#include "game/battle/catalogue/animal_enums.h"
#include "game/progression/wallet/currency.h"

namespace game {

struct SpinWheelDropChance {
  std::string ItemID;
  // A weight.
  float Chance = 0;
};

struct SpinWheelItem : SpinWheelDropChance {
  std::string Icon;
};

struct SpinWheelReward : SpinWheelItem {
  NAMED_MEMBER_ENUM(SpinWheelRewardType, Currency, Animal)

  SpinWheelRewardType RewardType = SpinWheelRewardType::Currency;
  Currency CurrencyType = Currency::Coins;
  // One for each of the store's coin stages; the last serves for all later ones.
  std::vector<int> CurrencyAmounts;
  game::AnimalRarity AnimalRarity = game::AnimalRarity::Normal;
  int AnimalRank = 1;

  int CurrencyAmount() const;
};

struct SpinWheelData {
  // In wheel order.
  std::vector<SpinWheelReward> CurrencyItems;

  std::vector<std::string> GetAllUniqueItemIDs() const;
};

void Read(const Data& data, SpinWheelReward& reward);
void Read(const Data& data, SpinWheelData& wheel);

}  // namespace game
