// The coin and gem bar at the top of the screen.
#include "game/ui/widgets/ui_currency_panel.h"

#include "engine/canvas/text.h"
#include "game/core/master_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/screens/store/ui_mini_store.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/super_button.h"

namespace game {
namespace {

// Shows the coin and gem amounts, either written at once from the wallet or counted frame by
// frame, and opens the mini store. Start ties the bar to its own panel's notices, which rewrite
// the amounts or stop the counting, and to the main menu's, which refresh the store buttons. Each
// currency has its own routine handle, so coins and gems can count at the same time, while a new
// count replaces the old one on its label.
bool SeenMergeTutorial() {
  const auto& setUp = MasterManager::UIManager().battleFieldSetup;
  return setUp && setUp->SeenMergingFTUE();
}

void ActAs(Button& button) {
  // Raises the button's action itself instead of clicking it, so a SuperButton's press animation
  // does not play.
  if (button.IsRunning()) ActionOf(button).Raise();
}

}  // namespace

void UI_CurrencyPanel::Start() {
  PanelManager::SubscribePreEnable(PanelID::Currency, Bind(*this, [](auto& bar) { bar.UpdateCurrencyOnScreen(); }));
  PanelManager::SubscribeOnDisable(PanelID::Currency, Bind(*this, &UI_CurrencyPanel::WhenDisabled));
  PanelManager::SubscribePreEnable(PanelID::MainMenu, Bind(*this, &UI_CurrencyPanel::UpdateStoreButtons));
  UpdateCurrencyOnScreen();
  UpdateStoreButtons();
}

void UI_CurrencyPanel::UpdateCurrencyOnScreen() {
  if (!MasterManager::Initialized()) return;
  // A count-up would otherwise end on an amount that is out of date.
  WhenDisabled();
  const InventoryManager& inventory = MasterManager::InventoryManager();
  coinText->text = std::to_string(inventory.GetShownAmountOfCurrency(Currency::Coins));
  gemsText->text = std::to_string(inventory.GetShownAmountOfCurrency(Currency::Gems));
  inventory.onUpdateCurrencies.Raise();
}

void UI_CurrencyPanel::UpdateCurrencyOnScreen(int previousAmount, int newAmount, Currency type) {
  // StableExpansion has no label here; whatever else is not coins counts on the gem text.
  if (!MasterManager::Initialized() || type == Currency::StableExpansion) return;
  const bool coins = type == Currency::Coins;
  RoutineHandle& countUp = coins ? updateCoinsCoroutine_ : updateGemsCoroutine_;
  countUp.Stop();
  countUp = StartRoutine(CountUp(coins ? coinText : gemsText, previousAmount, newAmount));
}

Routine UI_CurrencyPanel::CountUp(Ref<Text> label, int previousAmount, int newAmount) {
  // Taken in double, since the difference of two ints can overflow an int.
  const double change = static_cast<double>(newAmount) - previousAmount;
  float elapsed = 0;
  for (int value = previousAmount; value != newAmount;) {
    elapsed += Time::Delta();
    // The clamp makes the final value exactly newAmount, which ends the loop. From 100 to 200,
    // half the time gives about 150.
    value = ToInt(previousAmount + change * Clamp01(elapsed / timeToUpdateValues));
    label->text = std::to_string(value);
    co_await WaitOneFrame();
  }
}

void UI_CurrencyPanel::WhenDisabled() {
  updateCoinsCoroutine_.Stop();
  updateGemsCoroutine_.Stop();
}

void UI_CurrencyPanel::UpdateStoreButtons() { SetStoreButtonsActive(SeenMergeTutorial()); }

void UI_CurrencyPanel::SetStoreButtonsActive(bool active) {
  // Showing is refused before the tutorial, but hiding goes through at any time.
  if (active && !SeenMergeTutorial()) return;
  for (const auto& button : storeButtons) button->SetActive(active);
}

void UI_CurrencyPanel::OnCoinAreaButton() const { ActAs(*CoinButton); }

void UI_CurrencyPanel::OnGemAreaButton() const { ActAs(*GemButton); }

void UI_CurrencyPanel::GoToStore(Currency focusCurrency) {
  const auto miniStore = PopupManager::FindContent<UI_MiniStore>(PopupIDs::MiniStore);
  // The reference is captured by value because the callback can outlive this call.
  const auto whenClosing = [miniStore] {
    if (miniStore) miniStore->WhenDisabled();
  };
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::MiniStore, .buttonCallbacks = {whenClosing}});
  if (miniStore) miniStore->SetInfo(focusCurrency);
}

}  // namespace game
