// The offers that are sold for money: gem packs, toy boxes, and the starter and premium packs.
#pragma once

#include <vector>

#include "game/progression/store/store_catalogue.h"
#include "game/screens/store/ui_store_offer.h"

namespace game {

class UI_GemPack : public UI_PaidOffer {
 public:
  Ref<Text> gemAmount;
  std::vector<Ref<Text>> costTexts;
  Ref<Image> gemImage;

  // `index` is the pack's place in the catalogue.
  void Initialise(const GemPack& pack, int index);

 private:
  PurchaseTypes Product() const override { return currentPack_.storeID; }

  GemPack currentPack_;
};

class UI_StoreChest : public UI_PaidOffer {
 public:
  Ref<UILocLabelBase> chestName, levelString;
  Ref<Image> chestImage;
  Ref<Text> normalAmount, epicAmount, legendaryAmount, costText;

  void Initialise(const StoreChest& chest);
  void OnPurchaseSuccessful() override;

 private:
  PurchaseTypes Product() const override { return currentChest_.storeID; }

  StoreChest currentChest_;
};

class UI_PremiumPack : public UI_PaidOffer {
 public:
  // Any of these may be absent.
  Ref<Text> gemAmount, coinAmount, costString;
  Ref<UILocLabelBase> cardPackAmount, superCardPackAmount, packName;

  void Initialise(const PremiumPack& pack);
  void OnPurchaseSuccessful() override;

 private:
  PurchaseTypes Product() const override { return currentPack_.storeID; }

  PremiumPack currentPack_;
};

}  // namespace game
