// The store tab: free coins, the day's deals, packs, toy boxes, gems and coins.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

enum class Currency;
class UI_CardPack;
class UI_CoinPack;
class UI_FeaturedAnimal;
class UI_GemPack;
class UI_PremiumPack;
class UI_StoreChest;
class UILocLabelBase;

class UI_StoreScreen : public Component {
 public:
  Ref<SceneObject> noAdsBanner;
  Ref<ScrollView> scroll;
  Ref<SceneObject> chestsParent, coinsParent, gemsParent;
  Template chestTemplate, coinPackTemplate, gemPackTemplate;
  Ref<SceneObject> freeCoinsObject, adsWatchButton;
  Ref<Text> adsCoinAmount;
  Ref<UILocLabelBase> adsWatched, adWatchRefreshTimeText;
  Ref<UI_CardPack> cardPack, superCardPack;
  Ref<UI_PremiumPack> fpp, premiumPack;
  Ref<UI_FeaturedAnimal> dailyAnimal, newAnimal;

  void WhenEnabled();
  // Makes the widgets the first time, and fills them with the prices in force every time.
  void Initalise();
  void RefreshDaily();
  void RefreshFeaturedAnimals();
  void UpdateNoAdsBanner();
  // The objects of the widgets that sell that currency.
  std::vector<Ref<SceneObject>> GetCurrencyPacksInfo(Currency currency);

  void WatchAd();
  void AdWatchSuccessfulCallback();
  void AdWatchFailedCallback();

  // Each says where the next opening scrolls to.
  void FocusOnFreeCoins() { focusObject_ = freeCoinsObject; }
  void FocusOnBuyCoins() { focusObject_ = coinsParent; }
  void FocusOnBuyGems() { focusObject_ = gemsParent; }
  void SetFocus();

  void Start() override;
  void Update() override;

 private:
  void FillWidgets();
  void ShowFreeCoins();
  void ShowAdCountdown();

  std::vector<Ref<UI_StoreChest>> chests_;
  std::vector<Ref<UI_CoinPack>> coins_;
  std::vector<Ref<UI_GemPack>> gems_;
  bool initialised_ = false;
  bool timing_ = false;
  int adWatchInt_ = 0;
  Ref<SceneObject> focusObject_;
};

void BuildStorePanel(SceneObject& parent);

}  // namespace game
