// The layouts of the idle chest's panel and of the popup that says that it is full.
#include "game/screens/menu/ui_idle_rewards.h"
#include "game/ui/kit/kit.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/widgets/super_button.h"

namespace game {
namespace {

using namespace kit;

// Lays out one dialog for two homes, a panel and a popup, each with a UI_IdleRewards of its own on
// its owner. IdleDialog places the amounts, the rates and the triple button into that view's
// fields, and the caller brings the collect button, since the panel and the popup close in
// different ways.
Widget Store(PictureName icon, Ref<Text>& amount, Ref<UILocLabelBase>& rate) {
  return PrizeTile(icon, 150,
                   {Value({}, Type::Title).Height(92).Into(amount),
                    Label(LocIDs::PerHour, Type::Caption).Height(48).Into(rate)})
      .Grow();
}

Widget IdleDialog(UI_IdleRewards& view, LocIDs title, Widget collect) {
  Widget triple = AdButton("Triple", Label(LocIDs::Reward_Triple), Bind(view, &UI_IdleRewards::TripleRewards))
                      .Then(NeedsRewardedAd);
  return Dialog(Label(title, Type::Heading),
                {
                    Box({Rays(theme::kCoin, 420), Icon("icons/chest_idle", 280).Loop(Idle::Bob)}).Height(290),
                    Label(LocIDs::Idle_Rewards_Hatching, Type::Body),
                    Row({Store("icons/coins_2", view.coinsAmount, view.coinsRate),
                         Store("icons/gems_2", view.gemsAmount, view.gemsRate)}),
                    Row({triple.Width(396).Into(view.threeTimesRewardButton), collect.Width(396)}),
                },
                theme::kLegendary);
}

}  // namespace

void BuildIdleRewardsPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::IdleRewards);
  auto& view = panel.Owner().Add<UI_IdleRewards>();
  // Shared by the back key and the corner button. The view hides that button after the ad, but the
  // back key still closes the panel, and OnDisable then pays.
  const Action close = [] { PanelManager::DisablePanel(PanelID::IdleRewards); };
  panel.OnAndroidBackButton.Subscribe(close);

  const Widget claim = TextButton("Claim", LocIDs::Collect, Bind(view, &UI_IdleRewards::ClaimRewards), theme::kGo);
  Mount(
      panel,
      {Dimmer(),
       IdleDialog(view, LocIDs::Idle_Rewards_Title, claim).With({Corner(CloseButton(close)).Into(view.closeButton)})});
}

void BuildIdleRewardsPopup(SceneObject& parent) {
  Popup& popup = AddPopup(parent, PopupIDs::IdleRewards);
  auto& view = popup.Owner().Add<UI_IdleRewards>();
  popup.onPopupEnabledCallback.Subscribe(Bind(view, &UI_IdleRewards::WhenEnabled));

  // No corner button here, so the view's closeButton stays unset.
  Mount(popup, {IdleDialog(view, LocIDs::Idle_Chest_Full, PopupButton(popup, "Collect"))});
  // Must follow Mount, which adds the button: front() on an empty list is undefined. This only
  // pays; the closing comes from the callback that AnnounceFullIdleChest passes.
  ActionOf(*popup.popupButtonInfo.front().button).Subscribe(Bind(view, &UI_IdleRewards::ClaimRewardsHeadless));
}

}  // namespace game
