// The sounds that the code plays, in one list, so that the start can refuse one that no sound file defines.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/audio/audio.h"

namespace game {

inline constexpr std::array kCodeSounds = std::to_array<std::string_view>({
    "MUSIC_Battle",
    "MUSIC_CardEpic",
    "MUSIC_CardLegendary",
    "MUSIC_EOR",
    "MUSIC_EORBossWin",
    "MUSIC_MainMenu",
    "MUSIC_MiniBoss",
    "MUSIC_Sortie",
    "MUSIC_SortieBoss",
    "MUSIC_Splash2",
    "Perk_ArmyJet",
    "Perk_ArmySquad",
    "Perk_Barbarian",
    "Perk_BarbarianEnd",
    "Perk_BarbarianLoop",
    "Perk_BeanieBeast",
    "Perk_BearLaserShoot",
    "Perk_BearLaserStart",
    "Perk_BlockyKnight",
    "Perk_BlockyMan",
    "Perk_BoarEnd",
    "Perk_BoarLoop",
    "Perk_BoarStart",
    "Perk_BomberBird",
    "Perk_Buffalo",
    "Perk_CamelGrunt",
    "Perk_CamelSpit",
    "Perk_Cat",
    "Perk_Chameleon",
    "Perk_ChessPiece",
    "Perk_ChipperChimp",
    "Perk_Cobra",
    "Perk_CombatBot",
    "Perk_CombatJoe",
    "Perk_Crocodile",
    "Perk_CuteCruiser",
    "Perk_Deer",
    "Perk_DinomiteExplode",
    "Perk_Dog",
    "Perk_Drones",
    "Perk_Elephant",
    "Perk_FairyPrincess",
    "Perk_FoxBurrow",
    "Perk_FoxEmerge",
    "Perk_Giraffe",
    "Perk_Goose",
    "Perk_Gorilla",
    "Perk_GreedyHippo",
    "Perk_Helicopter",
    "Perk_Hippo",
    "Perk_HopGoblen",
    "Perk_Horse",
    "Perk_Kangaroo",
    "Perk_KomodoDragon",
    "Perk_LaserLizard",
    "Perk_Lion",
    "Perk_Llama",
    "Perk_LoveBear",
    "Perk_Megasaurus",
    "Perk_Monkey",
    "Perk_MrPunchy",
    "Perk_Ninja",
    "Perk_NinjaEmerge",
    "Perk_OstrichEnd",
    "Perk_OstrichLoop",
    "Perk_OstrichStart",
    "Perk_Overlord",
    "Perk_Panda",
    "Perk_Panther",
    "Perk_Peacock",
    "Perk_PiggyBank",
    "Perk_RCRacer",
    "Perk_Ram",
    "Perk_RescueRacer",
    "Perk_Rhino",
    "Perk_RoboDog",
    "Perk_Squirrel",
    "Perk_Tanksaurus",
    "Perk_TanksaurusLaser",
    "Perk_TigerBite",
    "Perk_TigerLaunch",
    "Perk_TurtleEnd",
    "Perk_TurtleStart",
    "Perk_VultureFlesh",
    "Perk_VultureSquawk",
    "Perk_Wolf",
    "Perk_WolfRider",
    "Placeholder",
    "Ranged_Tank",
    "SFX_BattleStart",
    "SFX_BossMelee",
    "SFX_BossSplash",
    "SFX_BossStart",
    "SFX_Death",
    "SFX_EnemyDeath1",
    "SFX_EnemyDeath2",
    "SFX_EnemyDeath3",
    "SFX_FriendlyDeath",
    "SFX_LoseDance",
    "SFX_LosePanel",
    "SFX_Melee",
    "SFX_PoisonPool",
    "SFX_Ranged",
    "SFX_RangedRocket",
    "SFX_WinDance",
    "SFX_WinPanel",
    "UI_BasicChest",
    "UI_BossWin",
    "UI_CardPackAppear",
    "UI_CardRevealCommon",
    "UI_CardRevealEpic",
    "UI_CardRevealLegendary",
    "UI_CardSparkle",
    "UI_ChestShimmer",
    "UI_Coins",
    "UI_Custom",
    "UI_EpicChest",
    "UI_FTUEMerge",
    "UI_Gems",
    "UI_In",
    "UI_In2",
    "UI_LuckyBoostCard",
    "UI_MMChestCollect",
    "UI_MMChestFillAnim",
    "UI_MMChestPulse",
    "UI_MissionComplete",
    "UI_MissionProgress",
    "UI_Off",
    "UI_OpenChestBasic",
    "UI_OpenChestEpic",
    "UI_OpenChestLegendary",
    "UI_Out",
    "UI_PlaceAnimal",
    "UI_Purchase",
    "UI_Recall",
    "UI_Reward",
    "UI_Spend",
    "UI_SpinningWheel",
    "UI_Start",
    "UI_Tick",
    "UI_TripleReward",
    "UI_Upgrade",
    "UI_UpgradeLvl1",
    "UI_UpgradeLvl2",
    "UI_UpgradeLvl3",
    "UI_UpgradeLvl4",
    "UI_UpgradeLvl5",
});

// Never defined: a constant evaluation that reaches it fails the build.
void SoundIsNotInCodeSounds();

// The id of a sound that the game plays. A literal must be one of kCodeSounds, or the build fails, so that the start's
// check of that list covers every sound the code names.
class SoundName {
 public:
  // None, for a move that plays no sound of its own.
  constexpr SoundName() = default;
  consteval SoundName(const char* id) : id_(id) {
    if (std::ranges::find(kCodeSounds, id_) == kCodeSounds.end()) SoundIsNotInCodeSounds();
  }
  // One that a record gives: the start has checked it against the sounds defined.
  static constexpr SoundName OfRecord(std::string_view id) { return SoundName(id, Unchecked{}); }

  constexpr std::string_view Id() const { return id_; }
  constexpr bool Empty() const { return id_.empty(); }
  constexpr bool operator==(const SoundName&) const = default;

 private:
  struct Unchecked {};
  constexpr SoundName(std::string_view id, Unchecked) : id_(id) {}

  std::string_view id_;
};

// The categories that the sound files sort their sounds into, and that the settings and the mix act on. The start
// refuses a sound file whose category is none of them, which no setting would reach.
inline constexpr std::array kSoundCategories =
    std::to_array<std::string_view>({"Ambience", "MUSIC", "Perks", "SFX", "UI", "Upgrades"});

// Never defined: a constant evaluation that reaches it fails the build.
void CategoryIsNotInSoundCategories();

// A category that the code names: a literal must be one of kSoundCategories, or the build fails.
class SoundCategory {
 public:
  consteval SoundCategory(const char* name) : name_(name) {
    if (std::ranges::find(kSoundCategories, name_) == kSoundCategories.end()) CategoryIsNotInSoundCategories();
  }

  constexpr std::string_view Name() const { return name_; }

 private:
  std::string_view name_;
};

// The music's, which has a switch of its own in the settings.
inline constexpr SoundCategory kMusicCategory = "MUSIC";

// The engine's audio, playing only SoundNames and acting only on SoundCategories; game code reaches the engine's
// through this alone.
class Audio : public engine::Audio {
 public:
  static void Play(SoundName id) { engine::Audio::Play(id.Id()); }
  static void Stop(SoundName id, float fadeSeconds = 0) { engine::Audio::Stop(id.Id(), fadeSeconds); }
  static bool IsPlaying(SoundName id) { return engine::Audio::IsPlaying(id.Id()); }

  static float CategoryVolume(SoundCategory category) { return engine::Audio::CategoryVolume(category.Name()); }
  static void SetCategoryVolume(SoundCategory category, float volume) {
    engine::Audio::SetCategoryVolume(category.Name(), volume);
  }
  static void SetCategoryMuted(SoundCategory category, bool muted) {
    engine::Audio::SetCategoryMuted(category.Name(), muted);
  }
  static void StopCategory(SoundCategory category, float fadeSeconds = 0) {
    engine::Audio::StopCategory(category.Name(), fadeSeconds);
  }
  static void PauseCategory(SoundCategory category, float fadeSeconds = 0) {
    engine::Audio::PauseCategory(category.Name(), fadeSeconds);
  }
  static void ResumeCategory(SoundCategory category, float fadeSeconds = 0) {
    engine::Audio::ResumeCategory(category.Name(), fadeSeconds);
  }
  static float EffectiveGain(SoundCategory category) { return engine::Audio::EffectiveGain(category.Name()); }
};

}  // namespace game
