// The root of the main scene: it starts every manager in order and is how they reach one another.
#pragma once

#include "game/art/sound_names.h"
#include "game/core/execution_order.h"
#include "game/prelude.h"

namespace game {

// Ties the main scene together: one component holds the managers, and static accessors pass
// through its single instance to reach them. State comes in two kinds. The instance's own members
// belong to the present scene, while the switches, the flags and the ready event sit in a shared
// record that survives a restart. Start runs InitialiseManagers, which fills both, so code that
// needs a working manager must wait for it. Forward declarations suffice here because the
// accessors only pass references on.
class ABTestingManager;
class AdManager;
class AnimalsContainer;
class AreaManager;
class ArmyManager;
class BattleManager;
class ChallengesContainer;
class FTUEManager;
class IAPManager;
class InputManager;
class InventoryManager;
class LeaderboardAchievementManager;
class LevelManager;
class MenuManager;
class MissionManager;
class PvpManager;
class RewardsManager;
class SaveManager;
class StoreInfo;
class UIManager;

class MasterManager : public Component {
 public:
  // Nothing in this class assigns these references, and InitialiseManagers uses many of them
  // unchecked, so they must be set before Start. The menu, ad, purchase, tutorial, input, testing
  // and leaderboard managers are held here but not started by it. The game:: prefix is needed
  // because the accessors below reuse the class names.
  Ref<game::UIManager> uiManager;
  Ref<game::InventoryManager> inventoryManager;
  Ref<game::MenuManager> menuManager;
  Ref<game::RewardsManager> rewardsManager;
  Ref<game::SaveManager> saveManager;
  Ref<game::ArmyManager> armyManager;
  Ref<game::BattleManager> battleManager;
  Ref<game::AdManager> adManager;
  Ref<game::IAPManager> iapManager;
  Ref<game::FTUEManager> ftueManager;
  Ref<game::InputManager> inputManager;
  Ref<game::LevelManager> levelManager;
  Ref<game::MissionManager> missionManager;
  Ref<game::AreaManager> areaManager;
  Ref<game::ABTestingManager> abTestingManager;
  Ref<game::LeaderboardAchievementManager> leaderboardAchievementManager;
  Ref<game::PvpManager> pvpManager;
  std::shared_ptr<game::AnimalsContainer> animalsContainer;
  std::shared_ptr<game::StoreInfo> storeInfo;
  Ref<game::ChallengesContainer> challengesContainer;
  // The two mixes that RefreshAudioSettings moves between; music has its own category volume
  // instead.
  AudioSnapshot sfxOn, sfxOff;

  // None outside the main scene.
  static Ref<MasterManager> Instance();

  // These throw outside the main scene.
  static game::UIManager& UIManager() { return *Instance()->uiManager; }
  static game::InventoryManager& InventoryManager() { return *Instance()->inventoryManager; }
  static game::MenuManager& MenuManager() { return *Instance()->menuManager; }
  static game::RewardsManager& RewardsManager() { return *Instance()->rewardsManager; }
  static game::SaveManager& SaveManager() { return *Instance()->saveManager; }
  static game::ArmyManager& ArmyManager() { return *Instance()->armyManager; }
  static game::BattleManager& BattleManager() { return *Instance()->battleManager; }
  static game::AdManager& AdManager() { return *Instance()->adManager; }
  static game::IAPManager& IAPManager() { return *Instance()->iapManager; }
  static game::FTUEManager& FTUEManager() { return *Instance()->ftueManager; }
  static game::InputManager& InputManager() { return *Instance()->inputManager; }
  static game::AnimalsContainer& AnimalsContainer() { return *Instance()->animalsContainer; }
  static game::LevelManager& LevelManager() { return *Instance()->levelManager; }
  static game::MissionManager& MissionManager() { return *Instance()->missionManager; }
  static game::StoreInfo& StoreInfo() { return *Instance()->storeInfo; }
  static game::ChallengesContainer& ChallengesContainer() { return *Instance()->challengesContainer; }
  static game::AreaManager& AreaManager() { return *Instance()->areaManager; }
  static game::ABTestingManager& ABTestingManager() { return *Instance()->abTestingManager; }
  static game::LeaderboardAchievementManager& LeaderboardAchivementManager() {
    return *Instance()->leaderboardAchievementManager;
  }
  static game::PvpManager& PvpManager() { return *Instance()->pvpManager; }
  // Unlike the managers, the camera is looked up by InitialiseManagers and is not available before
  // that.
  static Camera& UICamera() { return *Instance()->uiCamera_; }

  // These last for the whole run: a restart resets none of them.
  static bool Initialized() { return Shared().initialized; }
  // Raised at the end of each start, so again after a restart. Whoever subscribes once Initialized
  // is true has missed the current one and should check that flag first.
  static Event<>& OnInitialized() { return Shared().onInitialized; }
  static bool Quitting() { return Shared().quitting; }
  static bool Paused() { return Shared().paused; }
  // Only stores the flag; whatever should stop has to ask Paused.
  static void SetPaused(bool paused) { Shared().paused = paused; }
  // This and the two below read false until InitialiseManagers has loaded the saved switches.
  static bool CanPlayAudio() { return Shared().canPlayAudio; }
  static bool CanPlayMusic() { return Shared().canPlayMusic; }
  static bool CanPlayHaptics() { return Shared().canPlayHaptics; }

  // Each toggle flips the shared switch, hands the new value to the save manager and applies it at
  // once.
  static void ToggleSound();
  static void ToggleMusic();
  static void ToggleHaptics();
  // Static, yet it works through Instance, so it needs the main scene and switches that are
  // already loaded.
  static void InitialiseSettings();
  void RefreshAudioSettings() const;

  void InitialiseManagers();
  // Unlike Initialized, this is about the present main scene.
  bool ManagersStarted() const { return managersStarted_; }
  // Goes back to the loading scene, which starts everything again from the saved values in memory.
  void RestartGame();

  void OnCreate() override;
  void Start() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focused) override;
  // At -10 it comes before components of order zero but after the alerts, sheets, panels and
  // popups, and well before the save manager at 100.
  int ExecutionOrder() const override { return execution_order::kMasterManager; }

 private:
  struct SharedState {
    Event<> onInitialized;
    // Empty until the first InitialiseSettings, which tells a volume not yet recorded from a real
    // volume of zero.
    std::optional<float> defaultMusicVolume;
    bool initialized = false, quitting = false, paused = false;
    bool canPlayAudio = false, canPlayMusic = false, canPlayHaptics = false;
  };
  static SharedState& Shared() { return RunState<SharedState>(); }
  static void ApplyMusicVolume();
  void SetQuitting();
  void BankRound() const;

  // Shared by all objects of the class, whereas managersStarted_ below belongs to one, which is
  // how a duplicate is told from the object that did the starting.
  static inline Ref<MasterManager> instance_;
  Ref<Camera> uiCamera_;
  bool managersStarted_ = false;
};

}  // namespace game
