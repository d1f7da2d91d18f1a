// The store's catalogue with its prices in force, and the allowance of ads that pay free coins.
#pragma once

#include <string>

#include "engine/base/clock.h"
#include "game/progression/store/store_catalogue.h"

namespace game {

// Owned by the master manager.
class StoreInfo : public Tracked, public StoreCatalogue {
 public:
  // Reads the catalogue from the assets.
  StoreInfo();

  void Initialise();
  // Copies the purchaser's price texts into the catalogue.
  void FillPriceTexts();

  // Counts the ad and gives the coins that it is worth; 0 when none was left.
  int WatchStoreAd();
  bool HasAdToWatch() const { return adsWatched_ < maxAdWatches; }
  std::string AdsWatchedString() const;
  // In seconds, and never more than the period; negative once it is over.
  float FreeCoinTimeRemaining();
  int CoinsFromAdWatch() const { return GetStoreAdCoinRewards(); }
  int GetStoreAdCoinRewards() const;
  // How many stages the player has reached by buying cards.
  int GetCurrentStoreCoinsRewardStage() const;
  void ResetFreeCoinTimer();

  int GetFeaturedAnimalCost(AnimalRarity rarity, bool isNew) const;
  int GetLuckyBoostCost(AnimalRarity rarity) const;
  // Null when there is none.
  const CardPack* GetCardPack(CardPackTypes type) const;
  const AnimalPack* GetAnimalPack(AnimalPackTypes type) const;

  const std::vector<CoinPack>& GetCoinPacks() const { return coinPacks; }
  const std::vector<GemPack>& GetGemPacks() const { return gemPacks; }
  const std::vector<StoreChest>& GetStoreChests() const { return chests; }
  const std::vector<CardPack>& GetCardPacks() const { return cardPacks; }
  const std::vector<PremiumPack>& GetPremiumPacks() const { return premiumPacks; }
  const std::vector<AnimalPack>& GetAnimalPacks() const { return animalPacks; }
  int GetStableExpandCost() const { return StableExpansionCost; }
  int GetStableSlotsGiven() const { return StableExpansionSlotsGiven; }

  // Where the player is shopping, as analytics names it.
  static std::string GetActiveStore();

 private:
  static Routine FillPriceTextsWhenKnown(Ref<StoreInfo> info);

  int adsWatched_ = 0;
  DateTime adWatchStartTime_;
};

}  // namespace game
