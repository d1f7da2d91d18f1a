// The loading scene: the title art, and the managers that live for the whole run.
#include "engine/canvas/canvas.h"
#include "game/core/dont_destroy.h"
#include "game/core/startup/main_scene_loader.h"
#include "game/online/ads/ad_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/online/backend/play_fab_manager.h"
#include "game/online/notifications/local_notification_manager.h"
#include "game/online/remote/remote_settings_manager.h"
#include "game/online/social/rate_me.h"
#include "game/progression/store/store_manager.h"
#include "game/scenes/name_check.h"
#include "game/scenes/record_check.h"
#include "game/scenes/scenes.h"
#include "game/ui/kit/kit.h"
#include "game/ui/localisation/loc_manager.h"
#include "game/ui/widgets/version_number.h"

namespace game {
namespace {

using namespace kit;

constexpr float kFadeSpeed = 3;

Widget Layer(Widget content, float alpha, Ref<CanvasGroup>& group) {
  return content.Setup([alpha, &group](SceneObject& object) {
    group = object.Add<CanvasGroup>();
    group->alpha = alpha;
  });
}

Widget Version() {
  return Value({}, Type::Small).Size(600, 50).Then([](SceneObject& label) { label.Add<VersionNumber>(); });
}

// Without a raycaster, so that nothing here takes a tap.
void BuildSplash(MainSceneLoader& loader) {
  SceneObject& canvas = CreateObject("LoadingSplash");
  canvas.Add<Canvas>();
  Mount(canvas, {
                    Backdrop(),
                    Spinner(160).At(anchor::kCentre),
                    Layer(Box({
                              // Its edges frame the picture in a wide window.
                              Plate(theme::kInk, 0).CoverScreen().Width(Canvas::kReferenceSize.x + 28),
                              CoverPicture("title/backdrop"),
                              Picture("title/logo").Size(960, 640).At(anchor::kTop, {0, -200}).Loop(Idle::Bob),
                              Spinner(150).At(anchor::kBottom, {0, 140}),
                              Version().At(anchor::kBottom, {0, 40}),
                          }),
                          1, loader.splashCanvasGroup),
                    Layer(Plate(theme::kInk, 0).CoverScreen(), 0, loader.fadeCanvasGroup),
                });
}

}  // namespace

void BuildLoadingScene() {
  // Before the title shows, so that no record is found bad only when play reaches it.
  CheckRecords();
  CheckNames();
  CreateObject("LocManager").Add<LocManager>();

  // Each keeps itself across loads, and the copy that a restart makes destroys itself.
  CreateObject("RemoteSettingsManager").Add<RemoteSettingsManager>();
  SceneObject& ads = CreateObject("AdManager");
  ads.Add<RateMe>();
  ads.Add<AdManager>();
  CreateObject("AnalyticsManager").Add<AnalyticsManager>();
  CreateObject("PlayFabManager").Add<PlayFabManager>();
  StoreManager::Build(CreateObject("StoreManager"));
  CreateObject("LocalNotificationManager").Add<LocalNotificationManager>();

  SceneObject& loaderObject = CreateObject("MainSceneLoader");
  loaderObject.Add<DontDestroy>();
  auto& loader = loaderObject.Add<MainSceneLoader>();
  loader.fadeSpeed = kFadeSpeed;
  BuildSplash(loader);
}

}  // namespace game
