// The VIP screen, which sells the three subscriptions, and the popup that confirms one.
#pragma once

#include <string>
#include <vector>

#include "game/progression/store/purchase_types.h"

namespace game {

enum class LocIDs;
class UILocLabelBase;

class UI_PopupVIPPurchase : public Component {
 public:
  Ref<UILocLabelBase> subText1, subText2;

  void FillSubText(LocIDs row1, LocIDs row2, std::vector<std::string> substitutions1,
                   std::vector<std::string> substitutions2);
};

// One plan's card. The screen writes the prices itself, so there is nothing to fill.
class UI_VIPPurchase : public Component {
 public:
  void Init(const std::string& /*duration*/, const std::string& /*cost*/) {}
};

class UI_VIPInfo : public Component {
 public:
  Ref<SceneObject> restorePurchasesButton;
  Ref<Text> subscriptionCostWeekly, subscriptionCostMonthly, subscriptionCostYearly;
  Ref<UI_PopupVIPPurchase> purchasingPopup;

  void WhenEnabled() { UpdateInfo(); }
  void UpdateInfo();
  void RestorePurchases();
  void BuyVIPWeekly() { ShowPurchasePopup(PurchaseTypes::VIPSubscriptionWeekly); }
  void BuyVIPMonthly() { ShowPurchasePopup(PurchaseTypes::VIPSubscriptionMonthly); }
  void BuyVIPYearly() { ShowPurchasePopup(PurchaseTypes::VIPSubscriptionYearly); }
  void ShowPurchasePopup(PurchaseTypes product);
  void BuyVIP(PurchaseTypes product);

  void Start() override;
};

void BuildVIPPanel(SceneObject& parent);
void BuildVIPPurchasePopup(SceneObject& parent);

}  // namespace game
