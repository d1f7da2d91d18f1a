// The coin and gem bar.
#include "engine/canvas/text.h"
#include "game/core/master_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/ui_currency_panel.h"
#include "support/game_test.h"

namespace game {
namespace {

using CurrencyPanelTest = test::GameTest;

// Checks that the bar counts towards a new amount over time, and that a wallet change overrides a
// running count.
TEST_F(CurrencyPanelTest, ACountUpPassesThroughItsValuesAndYieldsToTheWallet) {
  BootToMenu(test::Undisturbed(10, {{"Coins", 100}}));
  UI_CurrencyPanel& bar = *MasterManager::UIManager().currencyPanel;
  bar.timeToUpdateValues = 1;
  bar.UpdateCurrencyOnScreen(100, 150, Currency::Coins);
  // Halfway through the one-second count from 100 to 150, so 125 shows.
  player().Wait(0.5);
  EXPECT_EQ(bar.coinText->text, "125");

  // The wallet still holds 100, so this leaves 70, whatever the count had reached.
  MasterManager::InventoryManager().RemoveFromCurrencies(30, Currency::Coins);
  player().Wait(1);
  EXPECT_EQ(bar.coinText->text, "70");
}

}  // namespace
}  // namespace game
