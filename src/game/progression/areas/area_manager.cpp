// Switches between the menu and game areas, and loads their environments.
#include "game/progression/areas/area_manager.h"

#include "engine/animation/animator.h"
#include "engine/base/data.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "game/art/sound_names.h"
#include "game/core/master_manager.h"
#include "game/progression/areas/environment_area_controller.h"
#include "game/progression/areas/environment_template.h"
#include "game/progression/areas/menu_diorama.h"
#include "game/progression/levels/level_manager.h"
#include "game/ui/panels/panel_manager.h"

namespace game {
namespace {

// Stands for a path while its load has not succeeded, so that the next request tries again.
constexpr std::string_view kFallbackPath = "fallback";

// Keeps one fight environment and one menu environment loaded, and moves the player between them.
// SetupArea loads the level's fight environment first and compares its area with the current one.
// If they match, the panel opens at once; otherwise the new area and panel are noted and a blur is
// triggered, after which ChangeArea and EnablePostTransitionPanel must run in that order.
// ChangeArea swaps the menu environment, its diorama and the ambience. A load that fails puts the
// fallback environment on show instead, and the two remembered paths prevent needless reloads.
Ref<EnvironmentAreaController> LoadEnvironment(std::string_view prefix, const std::string& path, SceneObject& parent) {
  const Template resource = EnvironmentTemplate(std::string(prefix) + path);
  if (resource) return Instantiate(resource, parent).Get<EnvironmentAreaController>();
  Log::Error("There was a problem finding a Environment Area Controller for level at path {}", path);
  return {};
}

void Show(const Ref<EnvironmentAreaController>& environment, bool shown) {
  if (environment) environment->Owner().SetActive(shown);
}

// Hidden at once, since destruction waits for the end of the frame.
void Discard(const Ref<EnvironmentAreaController>& environment) {
  Show(environment, false);
  if (environment) environment->Owner().Destroy();
}

}  // namespace

// ChangeArea repeats this after each menu load, because both references belong to the environment
// that is loaded now.
void EnvironmentAreaContainer::Init(EnvironmentAreaController& controller) {
  menuEnvironment = controller;
  diorama = controller.Owner().Get<MenuDiorama>();
}

void Read(const Data& data, EnvironmentAreaContainer& container) {
  data.Required("ambienceName", container.ambienceName);
  data.Required("areaIcon", container.areaIcon);
  data.Required("areaBackgrounds", container.areaBackgrounds);
  data.Required("areaColour", container.areaColour);
  for (const std::string_view key : {"areaIcon", "areaBackgrounds"}) Image::RequireSprites(data[key]);
}

void Read(const Data& data, AreaCatalogue& catalogue) {
  data.Required("areas", catalogue.areas);
  data.Required("first", catalogue.first);
  data.Required("repeating", catalogue.repeating);
  // EnvironmentOfList divides by this list's size, so an empty list must be refused here.
  data["repeating"].Check(!catalogue.repeating.empty(), "needs an environment");
  data.Required("fallback", catalogue.fallback);
  const Data view = data["menuCamera"];
  view.Required("at", catalogue.menuCameraAt);
  view.Required("turn", catalogue.menuCameraTurn);
  view.Required("fieldOfView", catalogue.menuFieldOfView);
}

// Takes copies of the areas and lists; the fallback entry and the menu camera's values are not
// used here.
void AreaManager::TakeCatalogue(const AreaCatalogue& catalogue) {
  environmentAreaContainers = catalogue.areas;
  FTUEEnvironmentsSO = catalogue.first;
  RepeatableEnvironmentsSO = catalogue.repeating;
}

void AreaManager::Initialise() {
  if (overrideEnvironmentAndPalette) return SetupOverrideArea();
  SetupArea(&MasterManager::LevelManager().GetCurrentCampaignLevel(), PanelID::Splash, true, false);
}

void AreaManager::SetupOverrideArea() {
  // On the first call from Initialise no area is current yet, so there is nothing to hide.
  if (currentEnvironmentArea_) {
    Show(LoadedFightArea, false);
    Show(LoadedMenuArea, false);
  }
  currentEnvironmentArea_ = &environmentAreaContainers[overrideEnvironment];
  FallbackEnvironment->SetActive(true);
  Show(MenuFallbackEnvironment, true);
}

void AreaManager::SetupArea(const Level* level, PanelID panelToEnable, bool initialSetup, bool returningToMenu) {
  if (overrideEnvironmentAndPalette) return;
  // Must come before the comparison, since LoadedArea reads what this has just loaded.
  RefreshFightArea(level);
  // Two levels in the same area need no blur, and ChangeArea is skipped as well, so menu and
  // ambience carry on.
  if (!initialSetup && currentArea_ == LoadedArea()) return PanelManager::EnablePanel(panelToEnable);

  // ChangeArea picks its container by this value, so it has to be set before the transition
  // starts.
  currentArea_ = LoadedArea();
  postTransPanel_ = panelToEnable;
  if (initialSetup) {
    ChangeArea(level);
    EnablePostTransitionPanel();
  } else {
    (returningToMenu ? blurAnimator : blurAnimatorFightArea)->SetTrigger("Transition");
  }
}

// With the fallback on show, the area that was asked for still gives the menu and the ambience.
Areas AreaManager::LoadedArea() const {
  if (LoadedFightArea) return LoadedFightArea->area;
  // Before anything has been loaded the answer is the current area, which SetupArea takes as no
  // change.
  return currentLevelPrefabInfo_ ? currentLevelPrefabInfo_->area : currentArea_;
}

void AreaManager::SwitchArea(MenuAreas from, MenuAreas to) {
  if (overrideEnvironmentAndPalette) return;
  // The old area goes off before the new one comes on, so a call with both arguments equal still
  // ends with that area showing.
  areaCameras[from]->SetEnabled(false);
  areas[from]->SetActive(false);
  areaCameras[to]->SetEnabled(true);
  areas[to]->SetActive(true);
  currentMenuArea_ = to;
  if (to != MenuAreas::Menu) return;
  ReturnFromChallengeArea();
  ActivateDiorama();
}

void AreaManager::SwitchToChallengeArea(const Level* /*level*/, const std::string& levelPath) {
  // Tells ReturnFromChallengeArea that the ambience was stopped here and has to be started again.
  inChallengeArea_ = true;
  Show(LoadedMenuArea, false);
  if (currentEnvironmentArea_) Audio::Stop(currentEnvironmentArea_->Ambience());
  LoadFightArea(levelPath, true);
}

void AreaManager::ReturnFromChallengeArea() {
  Show(LoadedMenuArea, true);
  // The exchange clears the flag as it reads it, so a second return, or a plain switch to the
  // menu, shows the menu environment but leaves the ambience alone.
  if (!std::exchange(inChallengeArea_, false) || !currentEnvironmentArea_) return;
  if (!Audio::IsPlaying(currentEnvironmentArea_->Ambience())) Audio::Play(currentEnvironmentArea_->Ambience());
}

void AreaManager::ChangeArea() { ChangeArea(&MasterManager::LevelManager().GetCurrentCampaignLevel()); }

void AreaManager::ChangeArea(const Level* level) {
  // Has to happen while the pointer still names the old area; after it moves, the old ambience
  // could no longer be found from here.
  if (currentEnvironmentArea_) Audio::Stop(currentEnvironmentArea_->Ambience());
  RefreshFightArea(level);
  currentEnvironmentArea_ = &environmentAreaContainers[currentArea_];
  LoadMenuArea(currentLevelPrefabInfo_ ? currentLevelPrefabInfo_->menuName : "");
  // LoadMenuArea has put either the loaded environment or the fallback into LoadedMenuArea, so the
  // container is tied to whichever is on show.
  currentEnvironmentArea_->Init(*LoadedMenuArea);
  currentEnvironmentArea_->diorama->Initialise();
  Audio::Play(currentEnvironmentArea_->Ambience());
  ActivateDiorama();
}

void AreaManager::EnablePostTransitionPanel() { PanelManager::EnablePanel(postTransPanel_); }

void AreaManager::RefreshFightArea(const Level* level) {
  // A null level keeps the fight environment that is already there.
  if (level) LoadFightArea(level);
}

void AreaManager::LoadFightArea(const Level* level) {
  currentLevelPrefabInfo_ = FindLevelPrefabInfo(level);
  LoadFightArea(currentLevelPrefabInfo_->levelName, false);
}

void AreaManager::LoadFightArea(const std::string& path, bool isChallengeArea) {
  if (path == loadedFightAreaPath_) return;
  Discard(LoadedFightArea);
  LoadedFightArea = LoadEnvironment(isChallengeArea ? kEnvironmentPaths_ChallengeArea : kEnvironmentPaths_FightArea,
                                    path, *FightAreaEnvironmentParent);
  // On failure the requested path is not remembered, or the early return above would block another
  // attempt at it.
  loadedFightAreaPath_ = LoadedFightArea ? path : kFallbackPath;
  FallbackEnvironment->SetActive(!LoadedFightArea);
  if (LoadedFightArea) LoadedFightArea->Owner().SetPosition({});
  // The fallback carries a controller of its own, so the camera gets a sky colour in either case.
  ShowSky(MenuAreas::GameArea,
          LoadedFightArea ? LoadedFightArea : FallbackEnvironment->Get<EnvironmentAreaController>());
}

void AreaManager::LoadMenuArea(const std::string& path) {
  if (LoadedMenuArea && path == loadedMenuAreaPath_) return;
  // The fallback is placed in the scene and used again later, so it is hidden below and not
  // destroyed.
  if (LoadedMenuArea != MenuFallbackEnvironment) Discard(LoadedMenuArea);
  const auto loaded = LoadEnvironment(kEnvironmentPaths_MenuArea, path, *MenuEnvironmentParent);
  loadedMenuAreaPath_ = loaded ? path : kFallbackPath;
  Show(MenuFallbackEnvironment, !loaded);
  LoadedMenuArea = loaded ? loaded : MenuFallbackEnvironment;
  ShowSky(MenuAreas::Menu, LoadedMenuArea);
}

void AreaManager::ShowSky(MenuAreas area, const Ref<EnvironmentAreaController>& environment) {
  // The environment must not be null; both callers pass the fallback's controller when a load
  // fails.
  areaCameras[area]->clearColour = environment->skyColour;
}

const LevelPrefabInfo& AreaManager::EnvironmentOfList(int containerIndex) const {
  // A negative index counts as the first list.
  const auto index = static_cast<std::size_t>(std::max(containerIndex, 0));
  if (index < FTUEEnvironmentsSO.size()) return FTUEEnvironmentsSO[index];
  // With three first environments and two repeating ones, index 2 gives the last of the first, 3
  // and 4 give the repeating ones in turn, and 5 starts the cycle again.
  return RepeatableEnvironmentsSO.at((index - FTUEEnvironmentsSO.size()) % RepeatableEnvironmentsSO.size());
}

const LevelPrefabInfo& AreaManager::FindLevelPrefabInfo(const Level* /*level*/) const {
  return EnvironmentOfList(MasterManager::LevelManager().CurrentCampaignLevelContainerIndex());
}

const EnvironmentAreaContainer& AreaManager::GetLevelEnvironment(int containerIndex) const {
  return environmentAreaContainers[EnvironmentOfList(containerIndex).area];
}

// The palette index has no effect: an area has a single icon.
const std::string& AreaManager::GetAreaIcon(Areas area, int /*paletteIndex*/) const {
  return environmentAreaContainers[area].areaIcon;
}

void AreaManager::ActivateDiorama() {
  if (currentEnvironmentArea_ && currentEnvironmentArea_->diorama) currentEnvironmentArea_->diorama->Activate();
}

void AreaManager::ResumeDiorama() {
  if (currentEnvironmentArea_ && currentEnvironmentArea_->diorama) currentEnvironmentArea_->diorama->Resume();
}

void AreaManager::UpdateGroundTextureOffset(float columns, float rows) {
  if (!currentEnvironmentArea_ || !LoadedFightArea) return;
  // The remainder by two tells even from odd: 6 columns give 0 and the even offset, 5 give 1 and
  // the odd one. Each axis is judged by itself.
  LoadedFightArea->SetGroundMatEven(std::fmod(columns, 2.f) == 0, std::fmod(rows, 2.f) == 0);
}

}  // namespace game
