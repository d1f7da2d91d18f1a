// Builds the main scene's interface.
#include "game/scenes/interface.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "game/screens/cards/ui_lucky_boost.h"
#include "game/screens/cards/ui_new_card.h"
#include "game/screens/cards/ui_toy_preview.h"
#include "game/screens/challenges/ui_challenge_screen.h"
#include "game/screens/collection/ui_animal_info_panel.h"
#include "game/screens/collection/ui_collection_screen.h"
#include "game/screens/debug/ui_debug.h"
#include "game/screens/end_of_round/ui_callouts.h"
#include "game/screens/end_of_round/ui_eor.h"
#include "game/screens/hud/flyout_manager.h"
#include "game/screens/hud/ui_hud.h"
#include "game/screens/hud/ui_pause_menu.h"
#include "game/screens/menu/menu_popups.h"
#include "game/screens/menu/ui_idle_rewards.h"
#include "game/screens/menu/ui_main_menu_screen.h"
#include "game/screens/menu/ui_nav.h"
#include "game/screens/menu/ui_settings.h"
#include "game/screens/menu/ui_splash_screen.h"
#include "game/screens/missions/ui_mission_notifier.h"
#include "game/screens/missions/ui_missions_screen.h"
#include "game/screens/pvp/ui_pvp_main.h"
#include "game/screens/rewards/ui_new_animal_unlock.h"
#include "game/screens/rewards/ui_opening_pack.h"
#include "game/screens/rewards/ui_popup_generic_reward.h"
#include "game/screens/rewards/ui_reward_screen.h"
#include "game/screens/rewards/ui_total_cards.h"
#include "game/screens/set_up/set_up_popups.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/screens/stages/ui_stage_select.h"
#include "game/screens/store/ui_mini_store.h"
#include "game/screens/store/ui_sale_popup.h"
#include "game/screens/store/ui_store_screen.h"
#include "game/screens/store/ui_vip_info.h"
#include "game/screens/store/ui_vip_rewards.h"
#include "game/screens/wheel/ui_spin_wheel.h"
#include "game/ui/canvas_layers.h"
#include "game/ui/kit/frames.h"
#include "game/ui/kit/motion.h"
#include "game/ui/localisation/loc_manager.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/popups/alert_layer.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/widgets/fullscreen_blocker.h"
#include "game/ui/widgets/ui_currency_panel.h"

namespace game {
namespace {

// From back to front.
void BuildPanels(SceneObject& panels) {
  // The manager sits on the object whose children are the panels, and Splash is the one it is told
  // to begin with.
  panels.Add<PanelManager>().initialPanels = {PanelID::Splash};

  // The menu and its tabs.
  BuildMainMenuPanel(panels);
  BuildStageSelectPanel(panels);
  BuildStorePanel(panels);
  BuildCollectionPanel(panels);
  BuildChallengesPanel(panels);
  BuildMissionsPanel(panels);
  BuildPvpMainPanel(panels);

  // The battlefield.
  BuildFlyoutsPanel(panels);
  BuildBattlefieldSetUpPanel(panels);
  // Later siblings draw in front, so the HUD lies over the set-up panel, and the end of round and
  // the callouts lie over the HUD. Moving a line here changes what covers what.
  BuildHUDPanel(panels);
  BuildEndOfRoundPanels(panels);
  BuildCalloutsPanel(panels);

  // The tab bar.
  BuildNavPanel(panels);

  // Overlays that pay or charge, and so leave the purse in view.
  BuildIdleRewardsPanel(panels);
  // Built after the tab bar and before the purse: the wheel hides the tabs but not the currency
  // panel. A new overlay that spends or pays belongs in this group.
  BuildSpinWheelPanel(panels);
  BuildNewCardPanel(panels);
  BuildLuckyBoostPanel(panels);

  // The purse.
  BuildCurrencyPanel(panels);

  // Overlays that cover everything.
  BuildVIPPanel(panels);
  BuildCollectionDetailsPanel(panels);
  BuildUnlockPanel(panels);
  BuildOpeningPackPanel(panels);
  BuildTotalPacksPanel(panels);
  BuildToyPreviewPanel(panels);
  BuildNewAnimalUnlockPanel(panels);
  BuildFutureChallengesPanel(panels);
  BuildMergeFtuePanel(panels);
  BuildPausePanel(panels);
  BuildSettingsPanel(panels);
  // Last of the covering overlays, so the splash also hides the settings and the pause menu. Just
  // the toasts and the debug panel come in front of it.
  BuildSplashPanel(panels);

  // Toasts.
  BuildDailyQuestProgressPanel(panels);
  BuildDebugPanel(panels);
}

// Something that fills the window and swallows taps.
void AddCover(SceneObject& object, Colour colour) {
  // The size comes from the screen and not from the parent, so a cover fills the window whatever
  // it hangs under.
  RectTransform::Of(object).coversScreen = true;
  // A canvas of its own lets a cover be switched off alone, which BuildDarkenator relies on.
  object.Add<Canvas>();
  object.Add<GraphicRaycaster>();
  // The raycaster needs a graphic to hit, so the image is there even for a cover that shows
  // nothing.
  object.Add<Image>(colour);
}

Animator& BuildDarkenator(SceneObject& object) {
  AddCover(object, Colour::Hex(0x140F2E, 0.72f));
  return kit::AddOnOffAnimator(object, [](SceneObject& cover, float shown) {
    kit::Fade(cover, shown);
    // A faded-out cover would still swallow taps, so its canvas goes off at exactly 0. At 0.01 it
    // is on, so taps are blocked from the start of the fade in to the end of the fade out.
    cover.Get<Canvas>()->SetEnabled(shown > 0);
  });
}

// Only one popup shows at a time, so their order does not matter.
void BuildPopups(SceneObject& popups, AlertLayer& alerts) {
  PopupManager& manager = popups.Add<PopupManager>();
  // Added before the popups, so that they draw over it and stay bright.
  manager.popupDarkenator = BuildDarkenator(popups.AddChild("Darkenator"));
  // BuildAlerts has already run as an argument of the call, so the layer exists by now.
  manager.alerts = alerts;

  kit::AddMessagePopup(popups, PopupIDs::Default, {}, {"Ok"});
  // A notice gets one button and a question two; the texts in the braces are the buttons, from
  // first to last.
  kit::AddMessagePopup(popups, PopupIDs::YesNo, "icons/question", {"Yes", "No"});
  BuildMenuPopups(popups);
  BuildSetUpPopups(popups);
  BuildLockedAnimalPopup(popups);
  BuildLockedChallengePopup(popups);
  BuildGenericRewardPopup(popups);
  BuildMiniStorePopup(popups);
  BuildSalePopup(popups);
  BuildVIPPurchasePopup(popups);
  BuildVIPRewardsPopup(popups);
}

// News that must not wait behind whatever is open, a sheet included, so a root canvas of its own.
AlertLayer& BuildAlerts() {
  SceneObject& root = CreateObject("Alerts");
  // A root canvas takes its depth from sortOrder and not from its place among siblings, so it does
  // not matter that the alerts are made before the blocker.
  root.Add<Canvas>().sortOrder = canvas_layer::kAlerts;
  AlertLayer& layer = root.Add<AlertLayer>();
  // A second cover, apart from the popups' one: that one lies inside UIContainer and follows the
  // popup manager, whereas an alert may have to darken the screen while a popup is open.
  layer.darkenator = BuildDarkenator(root.AddChild("Darkenator"));
  // Lives here and not among the popups, so that a failed save is told even when another popup is
  // showing.
  kit::AddMessagePopup(root, PopupIDs::SaveFailed, {}, {"Ok"});
  return layer;
}

}  // namespace

void BuildInterface() {
  // Made before the panels and popups, whose texts are built further down.
  CreateObject("LocManager").Add<LocManager>();

  // The canvas draws itself; this camera only stands for the screen.
  SceneObject& camera = CreateObject("UICamera");
  camera.tag = "UICamera";
  // A mask of 0 selects no layer, so this camera draws no object.
  camera.Add<Camera>().cullingMask = 0;

  SceneObject& root = CreateObject("UIContainer");
  root.Add<Canvas>();
  SceneObject& panels = root.AddChild("Panels");
  BuildPanels(panels);
  // Has to follow BuildPanels, since it looks at the panels that now exist. A panel left out there
  // is noticed as the scene is built, not when play first asks for it.
  PanelManager::RequireEveryPanel(panels);
  // The two arguments may be evaluated in either order. That makes no difference, because the
  // alerts hang from a root object of their own.
  BuildPopups(root.AddChild("Popups"), BuildAlerts());

  // The last child of UIContainer, so it lies over both the panels and the popups.
  SceneObject& blocker = root.AddChild("FullscreenBlocker");
  // Black with an opacity of 0: invisible, yet it takes taps like the darkenators.
  AddCover(blocker, Colour::Hex(0, 0));
  blocker.Add<FullscreenBlocker>();
}

}  // namespace game
