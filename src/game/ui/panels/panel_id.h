// The addresses of the game's screens.
#pragma once

#include "engine/base/named_enum.h"

namespace game {

// Each has its panel, which scenes/interface.cpp builds; the start fails naming any that lacks one.
NAMED_ENUM(PanelID, HUD, MainMenu, Settings, BattlefieldSetUp, Currency, Collection, CollectionDetails, EOR_Win,
           EOR_Lose, Nav, Store, Unlock, Challenges, NewCard, Splash, Pause, Flyouts, Missions, DailyQuestProgress, VIP,
           OpeningPack, TotalPacks, NewAnimalUnlock, IdleRewards, Debug, EOR_WinBoss, StageSelect, Callouts,
           FutureChallenges, MergeFtue, LuckyBoost, SpinWheel, ToyPreview, PvpMain)

}  // namespace game
