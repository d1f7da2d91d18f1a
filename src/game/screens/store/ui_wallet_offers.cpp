// The packs that are paid for from the wallet.
#include "game/screens/store/ui_wallet_offers.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/online/remote/remote_settings_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/ui/global_icons.h"
#include "game/ui/panels/panel_manager.h"

namespace game {

// Shows card and coin packs as offers and sells them against the wallet. Each Initialise stores
// the price that it puts on screen, and the matching Buy charges that stored price, so a pack must
// be initialised before it can be bought. A card pack takes its payment first and then goes
// through PurchaseSuccessfullCallback, which credits the cards, reports the sale and opens the
// pack panel. A coin pack is settled within Buy itself.
void UI_CardPack::Initialise(const CardPack& pack) {
  currentPack_ = pack;
  price_ = pack.Cost();
  cardsAmount->text = AmountText(pack.cardsRecieved);
  currencyIcon->sprite = Global::globalIcons().currencyIcons[pack.costType];
  currencyCost->text = std::to_string(price_);
  ShowSale(SaleState::FromLists("CardPack", static_cast<int>(pack.type)));
}

void UI_CardPack::Buy() {
  InventoryManager& wallet = MasterManager::InventoryManager();
  if (!wallet.HasEnoughCurrency(price_, currentPack_.costType, /*showPopupIfEmpty=*/true)) return;
  wallet.RemoveFromCurrencies(price_, currentPack_.costType);
  PurchaseSuccessfullCallback();
}

void UI_CardPack::PurchaseSuccessfullCallback() {
  const CardPack& pack = currentPack_;
  std::vector<int> units;
  // The cards are credited before the opening panel is enabled, and their animals are gathered so
  // that the analytics event lists what this purchase gave.
  for (const CreditedCard& card :
       MasterManager::RewardsManager().CreditCardPack(pack, RewardsManager::ModifiedCardBuyingOdds(pack.rarityOdds))) {
    units.push_back(card.animal);
  }
  AnalyticsManager::SendTransactionEvent("itemPurchased", TransactionParameter::Units(units),
                                         {TransactionParameter::OfCurrency(pack.costType, price_)});
  PanelManager::EnablePanel(PanelID::OpeningPack);
}

void UI_CoinPack::Initialise(const CoinPack& pack, int index) {
  // Amount and price go through the remote settings under the same index and are kept, so that Buy
  // uses the numbers on display.
  coins_ = RemoteSettingsManager::GetCompositeOverride("CoinPackAmountsGiven", index, pack.numberOfCoinsRecieved);
  price_ = RemoteSettingsManager::GetCompositeOverride("CoinPackCosts", index, pack.numberOfGemsPaid);
  coinAmount->text = AmountText(coins_);
  for (const auto& cost : gemCosts) cost->text = std::to_string(price_);
  // Throws when the index has no picture, so coinPackIcons needs an entry for each coin pack
  // shown.
  coinImage->sprite = Global::globalIcons().coinPackIcons.at(index);
  ShowSale(SaleState::FromLists("CoinPack", index));
}

void UI_CoinPack::Buy() {
  InventoryManager& wallet = MasterManager::InventoryManager();
  if (!wallet.HasEnoughCurrency(price_, Currency::Gems, /*showPopupIfEmpty=*/true)) return;
  AnalyticsManager::SendTransactionEvent("itemPurchased", {TransactionParameter::Coins(coins_)},
                                         {TransactionParameter::Gems(price_)});
  wallet.RemoveFromCurrencies(price_, Currency::Gems);
  wallet.AddToCurrencies(coins_, Currency::Coins);
}

}  // namespace game
