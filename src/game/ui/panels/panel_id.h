// The addresses of the game's screens.
#pragma once

#include "engine/base/named_enum.h"

namespace game {

NAMED_ENUM(PanelID, HUD, MainMenu, Settings, Popups, BattlefieldSetUp, Currency, Collection, CollectionDetails, EOR_Win,
           EOR_Lose, Nav, Pregame, Store, Unlock, Upgrade, Challenges, NewCard, Splash, Pause, Flyouts, Missions,
           DailyQuestProgress, VIP, Loading, OpeningPack, TotalPacks, NewAnimalUnlock, IdleRewards, Debug, EOR_WinBoss,
           StageSelect, FPP, Callouts, FutureChallenges, MergeFtue, LuckyBoost, SpinWheel, ToyPreview, PvpMain)

}  // namespace game
