// The keys of the save tables. Each is stored under its name, so renaming one changes the save format.
#pragma once

#include "engine/base/named_enum.h"

namespace game {

NAMED_ENUM(SavedInts, Coins, Gems, BasicChests, EpicChests, CurrentCampaignLevel, CurrentCampaignLevelContainer,
           TotalCardPurchases, AnimalUnlockFrontingID, CurrentCoinCoffiers, CurrentGemCoffiers, CurrentDamageNerf,
           MovingNerfClaimed, StoreAdsWatched, HapticsEnabled, SoundEnabled, UnviewedMissions, MusicEnabled,
           PrefsAcceptedLocalNotifications, FeaturedAnimalID, NewAnimalID, TotalCardRerolls, LuckyBoostProgress,
           LuckyBoostNormal, LuckyBoostEpic, LuckyBoostLegendary, Food, OfferwallRewardsQueue, StableExpansion,
           CardsBoughtSinceLastUnlock, OnboardingRewardIndexBasic, OnboardingRewardIndexEpic, SpinWheelSpinsToday)

NAMED_ENUM(SavedStrings, PlayerName, CurrentFormation, BasicChestEndTime, EpicChestEndTime, ArmyInventory,
           UnlockedAnimals, UnlockQueue, DailyMissions, DailyMissionsEndTime, PreviousIdleTimer, StoreAdStartTime,
           NewAnimalQueue, NextVIPRewardTime, LastStoreRefreshDate, SpinWheelRefreshTime)

}  // namespace game
