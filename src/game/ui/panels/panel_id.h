// The addresses of the game's screens.
#pragma once

#include "engine/base/named_enum.h"

namespace game {

NAMED_ENUM(PanelID, HUD, MainMenu, Settings, Popups, BattlefieldSetUp, Currency, Collection, CollectionDetails, EOR_Win,
           EOR_Lose, Nav, Pregame, Store, Unlock, Upgrade, Challenges, NewCard, Splash, Pause, Flyouts, Missions,
           DailyQuestProgress, VIP, Loading, OpeningPack, TotalPacks, NewAnimalUnlock, IdleRewards, Debug, EOR_WinBoss,
           StageSelect, FPP, Callouts, FutureChallenges, MergeFtue, LuckyBoost, SpinWheel, ToyPreview, PvpMain)

// The addresses kept for their place in the list that have no screen of their own. Every other id has its panel,
// which scenes/interface.cpp builds; the start fails naming any that lacks one.
constexpr PanelID kPanelsNeverBuilt[] = {PanelID::Popups, PanelID::Pregame, PanelID::Upgrade, PanelID::Loading,
                                         PanelID::FPP};

}  // namespace game
