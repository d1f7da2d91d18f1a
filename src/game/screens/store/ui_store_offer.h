// What every offer in the store shares: the three sale decorations that remote settings switch on.
#pragma once

#include <string>

#include "game/progression/store/purchase_types.h"

namespace game {

enum class LocIDs;
class UILocLabelBase;

struct SaleState {
  bool IsBannerSaleOn = false, IsTagSaleOn = false, IsStarSaleOn = false;
  LocIDs OnSaleLocID{};
  int OnTagSalePercentage = 0;
  LocIDs OnStarSaleLocID{};
  int OnStarSaleValue = 0;

  // From the plain keys that begin with the prefix; the tag's keys may be spelt differently.
  static SaleState FromKeys(const std::string& prefix, const std::string& tagPrefix);
  static SaleState FromKeys(const std::string& prefix) { return FromKeys(prefix, prefix); }
  // From one place in each of the lists that begin with the prefix.
  static SaleState FromLists(const std::string& prefix, int index);
};

class UI_StoreOffer : public Component {
 public:
  Ref<SceneObject> remoteSaleObject, remoteSaleButtonTag, remoteSaleStarObject;
  Ref<UILocLabelBase> remoteSaleText, remoteSaleStarText;
  Ref<Text> remoteSaleButtonText;

 protected:
  void ShowSale(const SaleState& sale);
  // "x500"
  static std::string AmountText(int amount) { return fmt::format("x{}", amount); }
};

// An offer that is sold for money. The purchase flow awards the goods; the widget only shows what follows.
class UI_PaidOffer : public UI_StoreOffer {
 public:
  void Buy();
  void PurchaseResultsCallback(PurchaseResult result, PurchaseTypes purchaseType);
  virtual void OnPurchaseSuccessful();

 protected:
  virtual PurchaseTypes Product() const = 0;
};

// One more offer at the end of a shelf. Its button takes the template's name and the offer's place, as in "GemPack1".
SceneObject& AddOffer(const Template& source, SceneObject& shelf);

}  // namespace game
