// Shows the title art, and lets the main scene in once the art has faded and analytics has started.
#include "game/core/startup/main_scene_loader.h"

#include "engine/canvas/canvas.h"
#include "game/core/async/extension_methods.h"
#include "game/core/master_manager.h"
#include "game/core/save/save_manager.h"
#include "game/online/analytics/analytics_manager.h"

namespace game {

void MainSceneLoader::Start() {
  StartRoutine(FadeSplash());
  StartRoutine(LoadMainScene(mainSceneIndex));
}

// A step of the start that failed would leave the title up for good, or a main scene without what it needs, and the
// player nothing to say why: so the start stops, naming the fault.
void MainSceneLoader::Update() {
  if (Log::FaultCount() > faultsBefore_)
    throw FatalError(fmt::format("The game could not start: {}", Log::LastFault()));
}

void MainSceneLoader::OnApplicationFocus(bool focused) {
  const Ref<MasterManager> master = MasterManager::Instance();
  if (!focused && !(master && master->ManagersStarted())) SaveManager::SaveAndWait();
}

Routine MainSceneLoader::FadeSplash() {
  co_await WaitSeconds(splashWaitTime);
  co_await FadeTo(1);
  if (splashCanvasGroup) splashCanvasGroup->alpha = 0;
  co_await FadeTo(0);
  splashShown_ = true;
}

Routine MainSceneLoader::FadeTo(float opacity) {
  while (fadeCanvasGroup && fadeCanvasGroup->alpha != opacity) {
    fadeCanvasGroup->alpha = MoveTowards(fadeCanvasGroup->alpha, opacity, fadeSpeed * Time::Delta());
    co_await WaitOneFrame();
  }
}

Routine MainSceneLoader::LoadMainScene(int sceneIndex) {
  const auto load = World::Current().LoadScene(sceneIndex);
  load->allowActivation = false;
  AnalyticsManager::SendLoadEvent("gameStart", "MainSceneLoader", AnalyticsManager::LoadType::startLoad);

  while (!splashShown_ || !AnalyticsManager::Initialised()) co_await WaitOneFrame();
  load->allowActivation = true;
  co_await ExtensionMethods::GetAwaiter(load);

  StopAllRoutines();
  AnalyticsManager::SendLoadEvent("gameStart", "MainSceneLoader", AnalyticsManager::LoadType::endLoad);
  // A restart brings a loader of its own.
  Owner().Destroy();
}

}  // namespace game
