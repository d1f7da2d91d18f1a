// The packs that are paid for from the wallet. Each charges the price that it shows.
#pragma once

#include <vector>

#include "game/progression/store/store_catalogue.h"
#include "game/screens/store/ui_store_offer.h"

namespace game {

class UI_CardPack : public UI_StoreOffer {
 public:
  Ref<Text> cardsAmount, currencyCost;
  Ref<Image> currencyIcon;

  void Initialise(const CardPack& pack);
  void Buy();
  void PurchaseSuccessfullCallback();

 private:
  CardPack currentPack_;
  int price_ = 0;
};

class UI_CoinPack : public UI_StoreOffer {
 public:
  Ref<Text> coinAmount;
  std::vector<Ref<Text>> gemCosts;
  Ref<Image> coinImage;

  // `index` is the pack's place in the catalogue.
  void Initialise(const CoinPack& pack, int index);
  void Buy();

 private:
  int price_ = 0, coins_ = 0;
};

}  // namespace game
