// The VIP screen, and the popup that confirms a subscription.
#include "game/screens/store/ui_vip_info.h"

#include "engine/canvas/letter_case.h"
#include "engine/canvas/text.h"
#include "game/progression/store/purchaser.h"
#include "game/progression/store/store_manager.h"
#include "game/ui/localisation/loc_manager.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/popups/popup_manager.h"

namespace game {
namespace {

// Sells the three subscriptions: shows their prices, asks for confirmation and starts the
// purchase. A plan's button leads to ShowPurchasePopup, which puts price and period into the popup
// and binds BuyVIP to its confirming button, so the purchase waits for that press. PeriodOf turns
// the product into a word that can stand inside a sentence. UpdateInfo rereads the prices at
// Start, before an opening and through the restore callback.
std::string PeriodOf(PurchaseTypes product) {
  const auto text = [](LocIDs row) {
    const LocManager& loc = LocManager::Instance();
    // German nouns keep their capital inside a sentence.
    return loc.CurrentLanguage() == LocLanguages::German ? loc.Get(row) : ToSmallLetters(loc.Get(row));
  };
  switch (product) {
    case PurchaseTypes::VIPSubscriptionWeekly:
      return text(LocIDs::VIP_Week);
    case PurchaseTypes::VIPSubscriptionMonthly:
      return text(LocIDs::VIP_Month);
    case PurchaseTypes::VIPSubscriptionYearly:
      return text(LocIDs::VIP_Year);
    default:
      // A product that is not one of the three subscriptions has no period, so the texts get an
      // empty string.
      return {};
  }
}

}  // namespace

void UI_PopupVIPPurchase::FillSubText(LocIDs row1, LocIDs row2, std::vector<std::string> substitutions1,
                                      std::vector<std::string> substitutions2) {
  if (subText1) subText1->SetNewLocID(row1, std::move(substitutions1));
  if (subText2) subText2->SetNewLocID(row2, std::move(substitutions2));
}

void UI_VIPInfo::Start() {
  // A popup assigned beforehand is kept; the search runs only without one.
  if (!purchasingPopup) purchasingPopup = PopupManager::FindContent<UI_PopupVIPPurchase>(PopupIDs::VIPPurchase);
  PanelManager::SubscribePreEnable(PanelID::VIP, Bind(*this, &UI_VIPInfo::WhenEnabled));
  UpdateInfo();
}

void UI_VIPInfo::UpdateInfo() {
  restorePurchasesButton->SetActive(true);
  const StoreManager& store = StoreManager::Instance();
  subscriptionCostWeekly->text = store.GetPrice(PurchaseTypes::VIPSubscriptionWeekly);
  subscriptionCostMonthly->text = store.GetPrice(PurchaseTypes::VIPSubscriptionMonthly);
  subscriptionCostYearly->text = store.GetPrice(PurchaseTypes::VIPSubscriptionYearly);
}

void UI_VIPInfo::RestorePurchases() { StoreManager::Instance().RestorePurchases(Bind(*this, &UI_VIPInfo::UpdateInfo)); }

void UI_VIPInfo::ShowPurchasePopup(PurchaseTypes product) {
  const std::string price = StoreManager::Instance().GetPrice(product);
  const std::string period = PeriodOf(product);
  // The body takes the period before the price, while the second line below takes the price first.
  // Each order has to match the places in its own text row.
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::VIPPurchase,
                                    .bodyLocID = LocIDs::VIP_SubDescription,
                                    .subStrings = {period, price, "Google Play"},
                                    .buttonTexts = {LocIDs::VIP_SubConfirm},
                                    .buttonCallbacks = {Bind(*this, &UI_VIPInfo::BuyVIP, product)}},
                                   /*allowDuplicate=*/true);
  // These two lines are not part of the popup request, so they are written straight to its
  // component, if there is one.
  if (purchasingPopup) {
    purchasingPopup->FillSubText(LocIDs::VIP_SubDescriptionLine1, LocIDs::VIP_SubDescriptionLine2, {"3"},
                                 {price, period});
  }
}

// Awarding the subscription also leaves this screen, so the outcome needs no handler.
void UI_VIPInfo::BuyVIP(PurchaseTypes product) { StoreManager::Instance().Purchaser().PurchaseProduct(product, {}); }

}  // namespace game
