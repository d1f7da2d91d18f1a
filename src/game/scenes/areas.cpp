// Builds the main scene's two areas.
#include "game/scenes/areas.h"

#include "engine/animation/animator.h"
#include "engine/base/assets.h"
#include "engine/render/camera.h"
#include "game/core/global.h"
#include "game/progression/areas/area_manager.h"
#include "game/progression/areas/environment_area_controller.h"
#include "game/progression/areas/environment_template.h"
#include "game/scenes/battlefield.h"

namespace game {
namespace {

// Well clear of the battlefield, whose pools are always active.
constexpr Vec3 kMenuAreaPosition{500, 0, 0};
constexpr float kBlurSeconds = 0.9f;

// The environment changes at the height of the blur, and the next screen opens as it clears.
Animator& AddBlur(AreaManager& manager, std::string name, Curve amount) {
  // Blurs the cameras of both areas alike, so the picture stays blurred when ChangeArea switches
  // from one to the other halfway through.
  const auto drive = [manager = Ref(manager), amount](SceneObject&, float progress) {
    for (const Ref<Camera>& camera : manager->areaCameras.values) camera->blur = amount.Evaluate(progress);
  };
  const AnimationClip clip{
      .length = kBlurSeconds, .events = {{0.4f, "ChangeArea"}, {0.75f, "EnablePostTransitionPanel"}}, .drive = drive};
  // Blur leads back to Idle, where the "Transition" trigger can start it again.
  const AnimatorLayer layer{.states = {{"Idle"}, {"Blur", clip, "Idle"}},
                            .transitions = {{.from = "Idle", .to = "Blur", .trigger = "Transition"}}};

  auto& animator = manager.Owner().AddChild(std::move(name)).Add<Animator>(AnimatorController{.layers = {layer}});
  // Keeps the transition running at normal speed while game time is slowed or paused. Otherwise
  // its events, and with them the change of area, could be held up.
  animator.unscaledTime = true;
  animator.On("ChangeArea", [manager = Ref(manager)] { manager->ChangeArea(); });
  animator.On("EnablePostTransitionPanel", Bind(manager, &AreaManager::EnablePostTransitionPanel));
  return animator;
}

SceneObject& AddFallback(SceneObject& area, std::string_view prefix, const std::string& name) {
  SceneObject& fallback = area.AddChild("FallbackEnvironment");
  // Switched off before its contents are built, so that the fallback does not show beside the real
  // environment.
  fallback.SetActive(false);
  EnvironmentTemplate(std::string(prefix) + name).build(fallback);
  return fallback;
}

void BuildMenuArea(AreaManager& manager, const AreaCatalogue& catalogue) {
  SceneObject& area = CreateObject("MenuArea");
  // Moves the whole area, and the camera and environments added below move with it, so the
  // catalogue's camera position is relative to the area.
  area.SetPosition(kMenuAreaPosition);
  auto& camera = area.AddChild("Camera", catalogue.menuCameraAt).Add<Camera>();
  camera.Owner().SetLocalRotation(FromEuler(catalogue.menuCameraTurn));
  camera.fieldOfView = catalogue.menuFieldOfView;

  manager.areas[MenuAreas::Menu] = area;
  manager.areaCameras[MenuAreas::Menu] = camera;
  manager.MenuEnvironmentParent = area.AddChild("Environment");
  manager.MenuFallbackEnvironment =
      AddFallback(area, AreaManager::kEnvironmentPaths_MenuArea, catalogue.fallback.menuName)
          .Get<EnvironmentAreaController>();
}

void BuildGameArea(AreaManager& manager, const LevelPrefabInfo& fallback) {
  SceneObject& area = CreateObject("GameArea");
  // The menu area is left active and this one is not, so the scene opens on the menu.
  area.SetActive(false);
  manager.areas[MenuAreas::GameArea] = area;
  manager.areaCameras[MenuAreas::GameArea] = BuildBattlefield(area);
  manager.FightAreaEnvironmentParent = area.AddChild("Environment");
  // Keeps the fallback object itself, whereas the menu side keeps the EnvironmentAreaController
  // found on it.
  manager.FallbackEnvironment = AddFallback(area, AreaManager::kEnvironmentPaths_FightArea, fallback.levelName);
}

}  // namespace

AreaManager& BuildAreas() {
  const auto& catalogue = Assets::Load<AreaCatalogue>("environments/areas.json");
  auto& manager = CreateObject("AreaManager").Add<AreaManager>();
  manager.TakeCatalogue(catalogue);
  BuildMenuArea(manager, catalogue);
  BuildGameArea(manager, catalogue.fallback);
  // Has to follow both builds, which fill areaCameras: every entry is dereferenced here.
  for (const Ref<Camera>& camera : manager.areaCameras.values) {
    // Shows every layer but PreviewLayer, so objects on that layer do not appear in either area.
    camera->cullingMask = ~MaskOf(Global::PreviewLayer);
    camera->nearClip = 2;
  }

  // The blur climbs to full by 0.35 of the clip, holds until 0.5 and is gone at the end.
  // ChangeArea has to fall within the hold, or the player would see the environment being swapped;
  // keep the two in step when changing either.
  manager.blurAnimator = AddBlur(manager, "MenuBlur", {{0, 0}, {0.35f, 1}, {0.5f, 1}, {1, 0}});
  // The new battlefield is already loaded when this one starts, so it starts blurred.
  manager.blurAnimatorFightArea = AddBlur(manager, "FightAreaBlur", {{0, 1}, {0.45f, 1}, {1, 0}});
  return manager;
}

}  // namespace game
