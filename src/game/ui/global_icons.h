// The pictures that many screens share, from assets/ui/global_icons.json. Reach them through Global::globalIcons.
#pragma once

#include <string>
#include <vector>

#include "game/battle/catalogue/animal_enums.h"
#include "game/prelude.h"
#include "game/progression/rewards/reward_types.h"
#include "game/progression/wallet/currency.h"

namespace game {

// Each is a sprite, as an Image takes it.
struct GlobalIcons {
  EnumArray<Currency, std::string> currencyIcons;
  EnumArray<ChestTypes, std::string> chestIcons;
  EnumArray<AnimalRarity, std::string> rarityCardBackgrounds;
  // A chest that is being opened: shut, then with its lid up.
  EnumArray<ChestTypes, std::string> rewardsChestIcons, rewardsChestBackIcons;
  EnumArray<RewardTypes, std::string> rewardTypeIcons;
  EnumArray<CardPackTypes, std::string> cardPackIcons;
  // From the smallest pack to the largest.
  std::vector<std::string> coinPackIcons, gemPackIcons;
  std::string bossSprite, comingSoonSprite;
};

void Read(const Data& data, GlobalIcons& icons);

}  // namespace game
