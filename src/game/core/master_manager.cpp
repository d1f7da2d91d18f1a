// The root of the main scene: it starts every manager in order and is how they reach one another.
#include "game/core/master_manager.h"

#include "engine/render/camera.h"
#include "game/art/sound_names.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/figures/animal_pool.h"
#include "game/battle/flow/battle_manager.h"
#include "game/battle/projectiles/projectile_pool.h"
#include "game/core/device/haptics.h"
#include "game/core/global.h"
#include "game/core/save/save_manager.h"
#include "game/core/variables.h"
#include "game/online/notifications/local_notification_manager.h"
#include "game/online/pvp/pvp_manager.h"
#include "game/progression/areas/area_manager.h"
#include "game/progression/challenges/challenges_container.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/missions/mission_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/store/store_info.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/hud/flyout_manager.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/notifier.h"
#include "game/ui/widgets/ui_currency_panel.h"

namespace game {
namespace {

// Starts the main scene's managers in a fixed order, then applies the player's sound, music and
// haptics switches and announces that the game is ready. Switch values are kept for the whole run
// and written through the save manager when toggled. Losing focus saves, while quitting or
// disabling ends the current round so that its rewards are banked.
constexpr int kFrameRate = 60;
constexpr float kSnapshotSeconds = 0.5f;

// Reads through the save manager, so that must be initialised first. The second argument makes a
// switch count as on when nothing is stored.
bool LoadSwitch(SavedInts id) { return MasterManager::SaveManager().GetInt(id, 1) == 1; }

void FlipSwitch(bool& on, SavedInts id) {
  on = !on;
  MasterManager::SaveManager().SetInt(id, on);
}

}  // namespace

Ref<MasterManager> MasterManager::Instance() {
  // Searches when no instance is held, which lets other components ask before InitialiseManagers
  // has run.
  if (!instance_) instance_ = Global::FindObjectOfType<MasterManager>();
  return instance_;
}

void MasterManager::OnCreate() {
  World::Current().targetFrameRate = kFrameRate;
  World::Current().quitting.Subscribe(this, &MasterManager::SetQuitting);
}

void MasterManager::Start() {
  // A second master manager removes itself. Its managersStarted_ is still false, so disabling it
  // ends no round.
  if (instance_ && instance_ != this) {
    Destroy();
  } else {
    InitialiseManagers();
  }
}

// Each step reads what the earlier ones loaded.
void MasterManager::InitialiseManagers() {
  uiCamera_ = World::Current().FindWithTag("UICamera")->Get<Camera>();
  Global::Initialise();
  // Set before the managers start, so that those which reach others through the static accessors
  // find this object.
  instance_ = this;
  saveManager->Initialise();
  Variables::Init();
  ProjectilePool::Instance().Initialise();
  FlyoutManager::instance->Initialise();
  uiManager->Initialise();
  animalsContainer->Initialise();
  levelManager->Initialise();
  armyManager->Initialise();
  inventoryManager->Initialise();
  rewardsManager->Initialise();
  missionManager->Initialise();
  battleManager->Initialise();
  challengesContainer->Initialise();
  storeInfo->Initialise();
  AnimalPool::Instance().Initialise();
  areaManager->Initialise();
  pvpManager->StartRoutine(pvpManager->InitialiseRoutine());

  // The three switches must be loaded before InitialiseSettings, which applies them to the audio
  // and the haptics.
  Shared().canPlayAudio = LoadSwitch(SavedInts::SoundEnabled);
  Shared().canPlayHaptics = LoadSwitch(SavedInts::HapticsEnabled);
  Shared().canPlayMusic = LoadSwitch(SavedInts::MusicEnabled);
  InitialiseSettings();
  uiManager->currencyPanel->UpdateCurrencyOnScreen();
  LocalNotificationManager::Initialise();

  // Both flags are set before the event, so listeners already see a started game.
  managersStarted_ = true;
  Shared().initialized = true;
  OnInitialized().Raise();
}

void MasterManager::InitialiseSettings() {
  // Only once: after a restart the category may already be silenced.
  if (!Shared().defaultMusicVolume) Shared().defaultMusicVolume = Audio::CategoryVolume(kMusicCategory);
  ApplyMusicVolume();
  Instance()->RefreshAudioSettings();
  Haptics::ToggleHaptics(CanPlayHaptics());
}

void MasterManager::ApplyMusicVolume() {
  // The default volume must have been recorded by InitialiseSettings, since value() throws on an
  // empty optional.
  Audio::SetCategoryVolume(kMusicCategory, CanPlayMusic() ? Shared().defaultMusicVolume.value() : 0);
}

void MasterManager::RefreshAudioSettings() const {
  Audio::TransitionTo(CanPlayAudio() ? sfxOn : sfxOff, kSnapshotSeconds);
}

void MasterManager::ToggleSound() {
  FlipSwitch(Shared().canPlayAudio, SavedInts::SoundEnabled);
  Instance()->RefreshAudioSettings();
}

void MasterManager::ToggleMusic() {
  FlipSwitch(Shared().canPlayMusic, SavedInts::MusicEnabled);
  ApplyMusicVolume();
}

void MasterManager::ToggleHaptics() {
  FlipSwitch(Shared().canPlayHaptics, SavedInts::HapticsEnabled);
  Haptics::ToggleHaptics(CanPlayHaptics());
}

void MasterManager::RestartGame() {
  // Static values outlive the scene, so they are cleared before the next one loads.
  PanelManager::ClearStaticValues();
  Notifier::ClearNotfiers();
  World::Current().LoadScene("Loading");
}

void MasterManager::OnApplicationFocus(bool focused) {
  // Until the managers have started there is nothing loaded to save.
  if (!focused && managersStarted_) saveManager->SaveAndWait();
}

void MasterManager::OnDisable() {
  // When quitting, SetQuitting has already ended the round, and this keeps it from ending twice.
  if (!Quitting()) BankRound();
}

// This comes before the save manager's own quitting step, so that the save holds the round's rewards.
void MasterManager::SetQuitting() {
  Shared().quitting = true;
  BankRound();
}

void MasterManager::BankRound() const {
  if (managersStarted_) inventoryManager->EndRound();
}

}  // namespace game
