// The looks of the flyouts, and the panel that they fly on.
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "game/screens/collection/unit_card_widgets.h"
#include "game/screens/hud/flyout_manager.h"
#include "game/screens/hud/flyouts.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/stars_container.h"

namespace game {
namespace {

using namespace kit;

// Builds the two kinds of flyout and the panel that holds them. The build functions are handed to
// FlyoutManager as templates, which its pools instantiate later. Lifespans and curves set here are
// read by the flyouts as they age, with curve time running from 0 to 1 over the lifespan.
void BuildCurrencyFlyout(SceneObject& object) {
  auto& flyout = object.Add<CurrencyFlyout>();
  flyout.group = object.Add<CanvasGroup>();
  flyout.lifespan = 1.1f;
  flyout.riseSpeed = {{0, 60}, {0.3f, 170}, {1, 220}};
  // Opaque up to 0.65 of the life, about 0.72 of its 1.1 seconds, then fading to nothing.
  flyout.fadeSpeed = {{0, 1}, {0.65f, 1}, {1, 0}};
  Amount("icons/coin", Value().Into(flyout.amountField), 54).Size(260, 64).Into(flyout.icon).BuildOn(object);
}

void BuildStarsFlyout(SceneObject& object) {
  auto& flyout = object.Add<StarsFlyout>();
  flyout.canvasGroup = object.Add<CanvasGroup>();
  flyout.yOffset = 60;
  flyout.lifespan = 1.8f;
  // Transparency, not opacity: 0 until 1.35 of the 1.8 seconds, then up to 1.
  flyout.fadeCurve = {{0, 0}, {0.75f, 0}, {1, 1}};
  // Merge_Perk has no trigger, so it must be played by name. The names must match those in
  // StarsFlyout::UpdateInfo.
  flyout.anim = AddAnimator(
      object,
      {{"Idle"}, {"Merge_Normal", {.length = 0.3f, .drive = PopIn}}, {"Merge_Perk", {.length = 0.5f, .drive = PopIn}}},
      {{.to = "Merge_Normal", .trigger = "Merge_Normal"}});

  const Widget perk = Row({Portrait().Size(56, 56).Into(flyout.perkImage),
                           Label(LocIDs::FTUE_MergePerkUnlock, Type::Small).Into(flyout.perkUnlockedTextElement)})
                          .Gap(8);
  Box({RankStarsRow(64).Into(flyout.stars), Widget(perk).Across(1, 60, 66).Into(flyout.perkUnlockedText)})
      .Size(560, 70)
      .BuildOn(object);
}

}  // namespace

void BuildFlyoutsPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::Flyouts);
  panel.addToNavigationHistory = false;
  panel.Owner().Add<UI_RectTransformAccessor>();

  auto& manager = parent.AddChild("FlyoutManager").Add<FlyoutManager>();
  manager.currencyFlyoutPrefab = {"CurrencyFlyout", BuildCurrencyFlyout};
  manager.currencyFlyoutPoolSize = 16;
  manager.mergeStarsPrefab = {"StarsFlyout", BuildStarsFlyout};
  manager.mergeStarsPoolSize = 10;
  // This binds flyoutParent, which FlyoutManager::Initialise dereferences, so the pools can only
  // be filled afterwards.
  Mount(panel, {Box().Untouchable().Into(manager.flyoutParent)});
}

}  // namespace game
