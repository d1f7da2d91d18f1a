// A battle's lists of figures, its start and its end.
#include "game/battle/flow/battle_manager.h"

#include "engine/base/data.h"
#include "engine/base/sequences.h"
#include "game/art/sound_names.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/camera/battlefield_camera.h"
#include "game/battle/figures/animal.h"
#include "game/battle/figures/animal_pool.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/grid/fight_area.h"
#include "game/battle/input/input_manager.h"
#include "game/core/master_manager.h"
#include "game/core/save/save_manager.h"
#include "game/online/ads/ad_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/screens/hud/flyout_manager.h"
#include "game/screens/hud/ui_hud.h"
#include "game/screens/missions/ui_mission_notifier.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

// An instant result counts the enemy's health at this share.
constexpr double kInstantWinEnemyShare = 0.7;
constexpr float kFatalDamage = 1e15f;

// A copy, since acting on a figure may take it off its list.
BattleManager::Figures LastToFirst(const BattleManager::Figures& figures) { return {figures.rbegin(), figures.rend()}; }

void PlayBattleMusic() {
  if (MasterManager::LevelManager().GetCurrentCampaignLevel().hasBoss) {
    Audio::Play("SFX_BossStart");
    Audio::Play("MUSIC_MiniBoss");
    Audio::Stop("SFX_BossSplash", 0.2f);
    Audio::Stop("MUSIC_SortieBoss");
  } else {
    Audio::Play("SFX_BattleStart");
    Audio::Play("MUSIC_Battle");
  }
}

}  // namespace

void Read(const Data& data, BattleManager& manager) {
  data.Required("damageNerfForLosing", manager.damageNerfForLosing);
  data.Required("damageNerfForMoving", manager.damageNerfForMoving);
  data.Required("maximumDamageNerf", manager.maximumDamageNerf);
  data.Required("eorDelay", manager.eorDelay);
  data.Required("bossSizeDecreaseCurve", manager.bossSizeDecreaseCurve);
  data.Required("bossSizeDecreaseTime", manager.bossSizeDecreaseTime);
  data.Required("bossSizeDecreasePercentage", manager.bossSizeDecreasePercentage);
  data.Required("bossDropHeight", manager.bossDropHeight);
  data.Required("bossDropSpeed", manager.bossDropSpeed);
  data.Required("bossDropCurve", manager.bossDropCurve);
  data.Check(manager.maximumDamageNerf >= 0 && manager.maximumDamageNerf < 100, "the nerf must leave some damage");
  data.Check(manager.eorDelay > 0 && manager.bossSizeDecreaseTime > 0, "times must be above 0");
}

void BattleManager::AddToCurrentAnimals(Animal& figure, bool isPlayer) {
  AddToCurrentAnimals(std::array{Ref<Animal>(figure)}, isPlayer);
}

void BattleManager::AddToCurrentAnimals(std::span<const Ref<Animal>> figures, bool isPlayer) {
  Figures& list = List(isPlayer);
  for (const auto& figure : figures) {
    // A figure that is already listed is not added again, or GetTotalHealth would count it twice.
    if (!ArrayContains(list, figure)) list.push_back(figure);
  }
  // The screens are updated once for the whole batch, not for each figure.
  UpdateUnitCounts();
}

void BattleManager::RemoveFromCurrentAnimals(Animal& figure, bool isPlayer) {
  RemoveFromCurrentAnimals(std::array{Ref<Animal>(figure)}, isPlayer);
}

void BattleManager::RemoveFromCurrentAnimals(std::span<const Ref<Animal>> figures, bool isPlayer) {
  for (const auto& figure : figures) std::erase(List(isPlayer), figure);
  UpdateUnitCounts();
}

void BattleManager::UpdateUnitCounts() const {
  const UIManager& screens = MasterManager::UIManager();
  // Either screen may be missing, so each is tested by itself.
  if (screens.uiHud) screens.uiHud->UpdateUnitNumbers();
  if (screens.battleFieldSetup) {
    screens.battleFieldSetup->UpdateUnitNumbers();
    screens.battleFieldSetup->UpdateBarracksCount();
  }
}

Ref<AnimalPrefabContainer> BattleManager::GetFromCurrent(int armyID) const {
  for (const auto& figure : playerArmy_) {
    // Several figures can belong to one group. The first match is enough, as the group is what is
    // returned.
    if (figure->prefabContainer->ArmyID() == armyID) return figure->prefabContainer;
  }
  return {};
}

void BattleManager::StartBattle() {
  // Without any figures of the player's the call does nothing, and battleInProgress_ stays as it
  // was.
  if (playerArmy_.empty()) return;
  for (const auto& figure : playerArmy_) figure->StopSheening();
  // The end of the last battle may still be waiting out its delay. Left running, it would clear
  // battleInProgress_ and open a result panel in the middle of the new fight, and EndBattle would
  // refuse to end that fight.
  eor_.Stop();
  battleInProgress_ = true;
  for (const auto& figure : EnemyArmy()) figure->Activate();
  for (const auto& figure : PlayerArmy()) figure->Activate();

  FightArea::instance->StartFight();
  MasterManager::InputManager().ChangeState(InputStates::BattlefieldCombat);
  if (const auto& toasts = MasterManager::UIManager().missionNotifier) toasts->DisableCurrent();
  PanelManager::SwitchToScreen(PanelID::BattlefieldSetUp, PanelID::HUD);
  enemyArmyStartingHealth_ = GetTotalHealth(enemyArmy_);
  playerArmyStartingHealth_ = GetTotalHealth(playerArmy_);
  PlayBattleMusic();
}

// Both lists are also empty when no battle is on. EndBattle ignores the call then.
void BattleManager::FixedUpdate() {
  // Otherwise a survivor ends the battle, by finding no target.
  if (playerArmy_.empty() && enemyArmy_.empty()) EndBattle();
}

void BattleManager::EndBattle(bool surrender, InstantWinType winType) {
  // battleInProgress_ stays true until the closing delay is over, so the running routine is what
  // keeps a battle from being won or lost twice.
  if (!battleInProgress_ || eor_) return;
  // Under CALCULATE_WINNER only the enemy's list is asked, so a battle in which both armies fell
  // counts as won.
  const bool won =
      winType == InstantWinType::PLAYER_WIN || (winType == InstantWinType::CALCULATE_WINNER && enemyArmy_.empty());
  if (won) {
    Win(*FightArea::instance);
  } else {
    Lose(*FightArea::instance, surrender);
  }
  // The level won, its chests and the missions' counts are worth keeping before the player leaves the panel.
  MasterManager::SaveManager().RequestSave();
  eor_ = StartRoutine(EORWait(enemyArmy_.empty()));
  FlyoutManager::instance->DisableAllFlyouts();
  MasterManager::InputManager().ChangeState(InputStates::EOR);
  AnimalPool::Instance().CullExtraPooledAnimals();
}

// Works in two halves. Before the delay the camera moves, the HUD goes and the survivors
// celebrate; after it come the advertisement and the result panel. StartBattle can stop the
// routine in between, and then the second half never runs.
Routine BattleManager::EORWait(bool win) {
  BattlefieldCamera::instance->SetEorPosition(!win, eorDelay * 0.5f);
  // The last blow can fall while the HUD is still making way for the pause panel.
  if (PanelManager::IsPanelEnabledCheckAll(PanelID::Pause)) PanelManager::DisablePanel(PanelID::Pause);
  PanelManager::DisablePanel(PanelID::HUD);
  // The side that celebrates is the player's after a win and the enemy's after a loss.
  for (const auto& figure : LastToFirst(Side(win))) {
    figure->TriggerCelebration();
    figure->Deactivate();
  }
  const bool beatBoss = lastLevelCompleted_ && lastLevelCompleted_->hasBoss;
  Audio::Play(beatBoss ? SoundName("UI_BossWin") : win ? SoundName("SFX_WinDance") : SoundName("SFX_LoseDance"));

  co_await WaitSeconds(eorDelay);

  AdManager::ShowInterstitial();
  // The flag is cleared only now, so an InstantWin during the delay does not start another battle.
  battleInProgress_ = false;
  // The loss is tested first, so the boss's panel can appear only after a win.
  if (!win) {
    PanelManager::EnablePanel(PanelID::EOR_Lose);
    Audio::Play("SFX_LosePanel");
    Audio::Play("MUSIC_EOR");
  } else if (beatBoss) {
    PanelManager::EnablePanel(PanelID::EOR_WinBoss);
  } else {
    PanelManager::EnablePanel(PanelID::EOR_Win);
    Audio::Play("MUSIC_EOR");
    Audio::Play("SFX_WinPanel");
  }
}

void BattleManager::GiveUp() {
  // The player's figures die before the battle is ended, and the surrender is passed on to Lose.
  for (const auto& figure : LastToFirst(playerArmy_)) figure->DieImmedietly();
  EndBattle(true);
}

void BattleManager::InstantWin(InstantWinType winType) {
  // The battle has to be running before anyone is struck down, since EndBattle does nothing
  // without one.
  if (!battleInProgress_) StartBattle();
  if (winType == InstantWinType::CALCULATE_WINNER) {
    const double player = GetTotalHealth(playerArmy_), enemy = GetTotalHealth(enemyArmy_);
    const double reduced = enemy * kInstantWinEnemyShare;
    // With 80 health against 100, the enemy counts as 70 and the player wins; with 60 the enemy
    // wins. A tie goes to the enemy.
    winType = player > reduced ? InstantWinType::PLAYER_WIN : InstantWinType::ENEMY_WIN;
    Log::Info("Win = {}. PlayerHP = {}, EnemyHP = {} reduced {}", EnumName(winType), player, enemy, reduced);
  }
  // The side picked here is the loser: the player's when the enemy is to win, otherwise the
  // enemy's. The outcome is reached by killing its figures, not by calling EndBattle.
  for (const auto& figure : LastToFirst(Side(winType == InstantWinType::ENEMY_WIN))) {
    figure->Damage(kFatalDamage, nullptr, AnimalTypes::Meelee);
  }
}

void BattleManager::EraseArmies() {
  for (const bool isPlayer : {false, true}) {
    // The exchange empties the member list first and loops over what it held, so nothing called
    // from the loop can change the list being walked.
    for (const auto& figure : std::exchange(List(isPlayer), {})) {
      // The pool may have culled it since the battle ended.
      if (!figure) continue;
      figure->Owner().SetActive(false);
      if (figure->prefabContainer) figure->prefabContainer->RemoveFromGrid(true);
    }
  }
}

void BattleManager::MergerAllAnimals() {
  ArmyManager& army = MasterManager::ArmyManager();
  // Merging can change the army's list, so the figures that stood there before are remembered.
  const Figures before = playerArmy_;
  army.MergeAllAnimals();
  for (const auto& figure : before) {
    const AnimalPrefabContainer& group = *figure->prefabContainer;
    // If the army no longer has a unit under this pair of IDs, the merge has used it up, and its
    // figure must not stay on the field.
    if (!army.GetUnit(group.ArmyID(), group.ID())) figure->Owner().SetActive(false);
  }
}

}  // namespace game
