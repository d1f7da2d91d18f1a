// The keys of the save tables. Each is stored under its name, so renaming one changes the save format.
#pragma once

#include <limits>

#include "engine/base/named_enum.h"

namespace game {

NAMED_ENUM(SavedInts, Coins, Gems, BasicChests, EpicChests, CurrentCampaignLevel, CurrentCampaignLevelContainer,
           TotalCardPurchases, AnimalUnlockFrontingID, CurrentCoinCoffiers, CurrentGemCoffiers, CurrentDamageNerf,
           MovingNerfClaimed, StoreAdsWatched, HapticsEnabled, SoundEnabled, UnviewedMissions, MusicEnabled,
           PrefsAcceptedLocalNotifications, FeaturedAnimalID, NewAnimalID, TotalCardRerolls, LuckyBoostProgress,
           LuckyBoostNormal, LuckyBoostEpic, LuckyBoostLegendary, Food, OfferwallRewardsQueue, StableExpansion,
           CardsBoughtSinceLastUnlock, OnboardingRewardIndexBasic, OnboardingRewardIndexEpic, SpinWheelSpinsToday)

// The least that a key's value can be. Most count something, so a negative one is damage; these hold a kind's id with
// -1 for none, or the damage nerf, which is never above 0, or have no reader at all.
constexpr int LeastSaved(SavedInts id) {
  switch (id) {
    case SavedInts::AnimalUnlockFrontingID:
    case SavedInts::CurrentDamageNerf:
    case SavedInts::FeaturedAnimalID:
    case SavedInts::NewAnimalID:
    case SavedInts::LuckyBoostNormal:
    case SavedInts::LuckyBoostEpic:
    case SavedInts::LuckyBoostLegendary:
    case SavedInts::Food:
      return std::numeric_limits<int>::min();
    default:
      return 0;
  }
}

// The most that a key's value can be: a switch or a flag is 1 or 0, and the damage nerf never above 0.
constexpr int MostSaved(SavedInts id) {
  switch (id) {
    case SavedInts::MovingNerfClaimed:
    case SavedInts::HapticsEnabled:
    case SavedInts::SoundEnabled:
    case SavedInts::UnviewedMissions:
    case SavedInts::MusicEnabled:
    case SavedInts::PrefsAcceptedLocalNotifications:
      return 1;
    case SavedInts::CurrentDamageNerf:
      return 0;
    default:
      return std::numeric_limits<int>::max();
  }
}

NAMED_ENUM(SavedStrings, PlayerName, CurrentFormation, BasicChestEndTime, EpicChestEndTime, ArmyInventory,
           UnlockedAnimals, UnlockQueue, DailyMissions, DailyMissionsEndTime, PreviousIdleTimer, StoreAdStartTime,
           NewAnimalQueue, NextVIPRewardTime, LastStoreRefreshDate, SpinWheelRefreshTime)

}  // namespace game
