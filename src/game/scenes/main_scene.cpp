// The main scene: the master manager with every manager that it starts, the two areas and the interface.
#include "engine/render/camera.h"
#include "game/art/sound_names.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/ftue_manager.h"
#include "game/core/master_manager.h"
#include "game/core/placeholder_managers.h"
#include "game/core/save/save_manager.h"
#include "game/online/ads/ad_manager.h"
#include "game/online/pvp/pvp_manager.h"
#include "game/online/remote/ab_testing_manager.h"
#include "game/online/social/leaderboard_achievement_manager.h"
#include "game/online/social/share_screen_button.h"
#include "game/progression/areas/area_manager.h"
#include "game/progression/challenges/challenges_container.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/missions/mission_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/store/store_info.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/scenes/areas.h"
#include "game/scenes/battlefield.h"
#include "game/scenes/interface.h"
#include "game/scenes/scenes.h"
#include "game/ui/ui_manager.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace game {
namespace {

// Each manager gets an object of its own below the master's, which is never switched off.
template <class T>
T& AddManager(MasterManager& master) {
  // The object is named after the manager's type, so the scene's tree shows which manager is
  // which.
  return master.Owner().AddChild(TypeName(typeid(T))).Add<T>();
}

void AddManagers(MasterManager& master) {
  // A plain shared object, not a component: it has no scene object, and the master's pointer keeps
  // it alive. The same goes for storeInfo below.
  master.animalsContainer = std::make_shared<AnimalsContainer>();
  // Fetched, not made: the loading scene created the ad manager, which outlives the change of
  // scene. That scene must therefore have run first.
  master.adManager = AdManager::Instance();
  master.saveManager = AddManager<SaveManager>(master);
  master.uiManager = AddManager<UIManager>(master);
  master.abTestingManager = AddManager<ABTestingManager>(master);
  master.levelManager = AddManager<LevelManager>(master);
  master.inventoryManager = AddManager<InventoryManager>(master);
  master.rewardsManager = AddManager<RewardsManager>(master);
  master.missionManager = AddManager<MissionManager>(master);
  master.challengesContainer = AddManager<ChallengesContainer>(master);
  master.storeInfo = std::make_shared<StoreInfo>();
  master.pvpManager = AddManager<PvpManager>(master);
  master.leaderboardAchievementManager = AddManager<LeaderboardAchievementManager>(master);
  master.leaderboardAchievementManager->AndroidLeaderboardID =
      platform::Service<platform::Settings>().Get("leaderboardId");
  master.ftueManager = AddManager<FTUEManager>(master);
  master.iapManager = AddManager<IAPManager>(master);
  master.menuManager = AddManager<MenuManager>(master);
  // The one manager here that is not stored in the master.
  AddManager<FeedingManager>(master);
}

void BuildShareCamera() {
  SceneObject& object = CreateObject("ShareCamera");
  Camera& camera = object.Add<Camera>();
  // Off from the start, so that it draws nothing until something switches it on.
  camera.SetEnabled(false);
  object.Add<ShareScreenSet>().cam = camera;
}

}  // namespace

void BuildMainScene() {
  // Comes first, because the managers hang from its object and are stored in its fields.
  auto& master = CreateObject("MasterManager").Add<MasterManager>();
  // Sound off silences all but the music, which has a switch of its own.
  for (const std::string_view category : kSoundCategories) {
    // Each other category gets an entry with a gain of 0, while the music gets no entry at all. A
    // category added to kSoundCategories is silenced without a change here.
    if (category != kMusicCategory.Name()) master.sfxOff.gains[std::string(category)] = 0;
  }
  AddManagers(master);
  // The battle's managers have to be in the master before the areas, which contain the
  // battlefield, are built.
  BuildBattleManagers(master);
  master.areaManager = BuildAreas();
  BuildShareCamera();
  // Last, so that the screens are built when the master already holds its managers and the area
  // manager.
  BuildInterface();
}

}  // namespace game
