// The layout of the currency bar: two purses between the corners, which screens keep for their own buttons.
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/ui_currency_panel.h"

namespace game {
namespace {

using namespace kit;

// Builds the currency panel as a row of two purses that enters from the top. Each purse stores its
// label and buttons in the bar's fields and binds its taps to the bar's methods, so the component
// has to be added before the purses are made.
Widget Purse(UI_CurrencyPanel& bar, Currency currency) {
  const bool coins = currency == Currency::Coins;
  // Names the tap area, and the plus button with a prefix: Coins gives "Coins" and "BuyCoins".
  const std::string name(EnumName(currency));
  const auto tapOnAmount = coins ? &UI_CurrencyPanel::OnCoinAreaButton : &UI_CurrencyPanel::OnGemAreaButton;
  // The tap area and the plus button both join storeButtons, so they hide together while the
  // amount stays visible.
  return Box({
                 Pill(84).Fill({30, 8, 0, 8}),
                 Value("0").Fill({104, 14, 88, 14}).Into(coins ? bar.coinText : bar.gemsText),
                 Icon(coins ? PictureName("icons/coin") : PictureName("icons/gem"), 100).At(anchor::kLeft),
                 TapArea(name, Bind(bar, tapOnAmount)).Fill({0, -6, 0, -6}).Into(bar.storeButtons),
                 IconButton("Buy" + name, "icons/plus", Bind(bar, &UI_CurrencyPanel::GoToStore, currency),
                            theme::kPaper, 84)
                     .At(anchor::kRight)
                     .Into(coins ? bar.CoinButton : bar.GemButton)
                     .Into(bar.storeButtons),
             })
      .Size(366, 100);
}

}  // namespace

void BuildCurrencyPanel(SceneObject& parent) {
  Panel& panel = AddPanel(parent, PanelID::Currency);
  panel.addToNavigationHistory = false;
  auto& bar = panel.Owner().Add<UI_CurrencyPanel>();

  Mount(panel, {Row({Purse(bar, Currency::Coins), Purse(bar, Currency::Gems)})
                    .Gap(20)
                    .Across(1, theme::kTopBar)
                    .Enter(Entrance::FromTop)});
}

}  // namespace game
