// The layouts of the VIP screen, its confirmation and its daily reward.
#include "game/screens/store/ui_vip_info.h"
#include "game/screens/store/ui_vip_rewards.h"
#include "game/ui/kit/kit.h"
#include "game/ui/panels/panel_manager.h"

namespace game {
namespace {

using namespace kit;

// Builds the VIP screen, the popup that confirms a subscription and the popup for the VIP rewards.
// The small helpers return styled pieces; the Build functions add the panel or popup and its
// component first, since the widgets put their labels into that component's fields and some
// buttons bind to its methods. Prices and amounts are left blank here and get their text after the
// layout is built. Each Build function ends by mounting its finished widgets.
Widget Crown(float size) {
  // The rays are half as large again as the crown, while the box keeps the crown's height: a size
  // of 280 gives rays of 420, which reach 70 past it above and below.
  return Box({Rays(theme::kCoin.WithAlpha(0.7f), size * 1.5f).At(anchor::kCentre),
              Icon("icons/crown", size).At(anchor::kCentre).Loop(Idle::Bob)})
      .Height(size);
}

Widget Benefit(PictureName icon, LocIDs text) {
  // The label grows, which pushes the check mark to the far end of the row.
  return Row({Icon(icon, 96), Label(text, Type::Body).Align(anchor::kLeft).Grow(), Icon("icons/check", 56)})
      .Height(104);
}

// cost is taken by reference, so the price label inside the button lands in the screen's own field
// for UpdateInfo to write.
Widget Plan(std::string name, LocIDs period, LocIDs saving, Ref<Text>& cost, Action buy) {
  // In a row of 310, padding of 36 twice, the button's 124 and the gap of 8 leave 106 for the
  // heading.
  Widget card = Column({Label(period, Type::Heading).Grow(),
                        PushButton(std::move(name), Value().Into(cost), std::move(buy)).Height(124)})
                    .On(Card(theme::kCoin))
                    .Pad({20, 36, 20, 36})
                    .Gap(8)
                    .Grow();
  // None marks a plan without a saving, as with the weekly one, and leaves out the tag.
  if (saving == LocIDs::None) return card;
  return card.With({Tag(Label(saving, Type::Small)).At(anchor::kTop, {0, 30})});
}

Widget Prize(PictureName icon, Ref<Text>& amount) {
  return PrizeTile(icon, 190, {Value({}, Type::Heading).Into(amount)}).Grow();
}

}  // namespace

void BuildVIPPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::VIP);
  auto& screen = panel.Owner().Add<UI_VIPInfo>();
  const Action close = PanelManager::NavigateBack;

  // The benefits card comes to 524: four rows of 104, three gaps of 10, and padding of 32 and 46.
  Widget content = Column({
      Crown(280),
      Ribbon(Label(LocIDs::VIP_Subscriptions, Type::Heading), theme::kLegendary),
      Column({
                 Benefit("icons/gift", LocIDs::VIP_ClaimDaily),
                 Benefit("icons/timer", LocIDs::VIP_FasterDelayTimers),
                 Benefit("icons/perk", LocIDs::VIP_AllPerksUnlocked),
                 Benefit("icons/crown", LocIDs::VIP_CrownsForYourAnimals),
             })
          .On(Card())
          .Pad({44, 32, 44, 46})
          .Gap(10),
      Space(8),
      Row({
              Plan("Weekly", LocIDs::VIP_Week, LocIDs::None, screen.subscriptionCostWeekly,
                   Bind(screen, &UI_VIPInfo::BuyVIPWeekly)),
              Plan("Monthly", LocIDs::VIP_Month, LocIDs::VIP_Save60, screen.subscriptionCostMonthly,
                   Bind(screen, &UI_VIPInfo::BuyVIPMonthly)),
              Plan("Yearly", LocIDs::VIP_Year, LocIDs::VIP_Save70, screen.subscriptionCostYearly,
                   Bind(screen, &UI_VIPInfo::BuyVIPYearly)),
          })
          .Height(310),
      TextButton("Restore", LocIDs::VIP_Restore, Bind(screen, &UI_VIPInfo::RestorePurchases))
          .Size(520, theme::kTouchSize)
          .FontSize(40)
          .Into(screen.restorePurchasesButton),
  });
  Mount(panel, {
                   Backdrop(theme::kStage),
                   content.Width(1000).At(anchor::kCentre, {0, 0}).Enter(Entrance::Pop),
                   TopRight(CloseButton(close)),
               });
}

void BuildVIPPurchasePopup(SceneObject& parent) {
  Popup& popup = AddPopup(parent, PopupIDs::VIPPurchase);
  auto& content = popup.Owner().Add<UI_PopupVIPPurchase>();
  // The two labels in the well are filled by FillSubText, while the caption below them is the
  // popup's own body text.
  Mount(popup,
        {Dialog(Label(LocIDs::VIP_Subscriptions, Type::Heading),
                {
                    Crown(200),
                    Column({Label(Type::Lead).Wrap().Into(content.subText1), Label(Type::Body).Into(content.subText2)})
                        .On(Well())
                        .Pad(28)
                        .Gap(8),
                    Label(Type::Caption).Into(popup.bodyText),
                    PopupButton(popup, "Subscribe").Width(520),
                    PopupClose(popup),
                },
                theme::kLegendary)});
}

void BuildVIPRewardsPopup(SceneObject& parent) {
  Popup& popup = AddPopup(parent, PopupIDs::VIPRewards);
  auto& rewards = popup.Owner().Add<UI_VIPRewards>();
  rewards.popup = popup;
  popup.onPopupEnabledCallback.Subscribe(&rewards, &UI_VIPRewards::WhenEnabled);
  // Unlike the purchase popup, this one adds no close control; the claim button is the only one
  // placed here.
  Mount(popup, {Dialog(Label(LocIDs::VIP_Rewards, Type::Heading),
                       {
                           Crown(200),
                           Label(LocIDs::VIP_Subtext, Type::Body),
                           Row({Prize("icons/coins_2", rewards.coinsAmount), Prize("icons/gems_2", rewards.gemsAmount)})
                               .Then(PopsInTurn)
                               .Then(CelebratesOnOpening),
                           PopupButton(popup, "Claim").Width(440),
                       },
                       theme::kLegendary)});
}

}  // namespace game
