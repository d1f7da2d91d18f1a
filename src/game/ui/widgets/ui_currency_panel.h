// The coin and gem bar at the top of the screen.
#pragma once

#include <vector>

#include "game/prelude.h"
#include "game/progression/wallet/currency.h"

namespace game {

class UI_CurrencyPanel : public Component {
 public:
  Ref<Text> coinText, gemsText;
  // Seconds that a count-up takes.
  float timeToUpdateValues = 0.6f;
  std::vector<Ref<SceneObject>> storeButtons;
  Ref<Button> CoinButton, GemButton;

  // Writes both amounts and tells the wallet's listeners.
  void UpdateCurrencyOnScreen();
  // Counts one amount up or down.
  void UpdateCurrencyOnScreen(int previousAmount, int newAmount, Currency type);
  void UpdateStoreButtons();
  // They stay hidden until the merge tutorial has been seen.
  void SetStoreButtonsActive(bool active);
  // A tap on an amount acts as the button beside it.
  void OnCoinAreaButton() const;
  void OnGemAreaButton() const;
  void GoToStore(Currency focusCurrency);
  void WhenDisabled();
  // Hooks for a developer's build; in the finished game they do nothing.
  void UpdateProgress() {}
  void DebugAddCurrency(Currency /*currency*/) {}
  void DebugShowSpecificCurrency(Currency /*currency*/) {}

  void Start() override;

 private:
  Routine CountUp(Ref<Text> label, int previousAmount, int newAmount);

  RoutineHandle updateCoinsCoroutine_, updateGemsCoroutine_;
};

void BuildCurrencyPanel(SceneObject& parent);

}  // namespace game
