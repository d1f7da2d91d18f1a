// What the store sells, as designed. The methods give each figure with its remote override applied.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/progression/store/purchase_types.h"

namespace game {

// Groups the store's offers into plain structs that Read fills from data and StoreCatalogue holds
// together. Reading a field such as CardPack::cost skips the remote override, so code that charges
// or pays should go through the method beside it where there is one. The costAsString fields are
// not part of the data; StoreInfo fills them with the platform's price texts. The enums are
// declared without their values, which is enough to store them, but naming a value takes the
// header that defines it.
enum class AnimalRarity;
enum class Animals;
enum class CardPackTypes;
enum class ChestTypes;
enum class Currency;
enum class LocIDs;

NAMED_ENUM(PremiumPackTypes, FPP, PremiumPack)
NAMED_ENUM(AnimalPackTypes, Arctic)

struct GemPack {
  PurchaseTypes storeID{};
  std::string costAsString;
  int numberOfGemsRecieved = 0;
};

struct CoinPack {
  std::string itemID;
  int numberOfGemsPaid = 0;
  int numberOfCoinsRecieved = 0;
};

struct StoreChest {
  LocIDs nameID{};
  std::string costAsString;
  ChestTypes type{};
  std::string chestSprite;
  PurchaseTypes storeID{};
  bool singlePurchase = false;
  int ranksRecieved = 1;
  // Counts of units, from the most common rarity to legendary.
  std::array<int, 3> numberOfChestByRarity{};

  std::array<int, 3> UnitsByRarity() const;
};

struct PremiumPack {
  LocIDs packName{};
  PremiumPackTypes type{};
  PurchaseTypes storeID{};
  // Filled only when singlePurchase is set.
  std::string playerPrefsID;
  std::string costAsString;
  int coinsRecieved = 0;
  int gemsRecieved = 0;
  bool singlePurchase = false;
  int normalCardPacksRecieved = 0;
  int superCardPacksRecieved = 0;

  // What its remote keys begin with.
  std::string KeyPrefix() const { return type == PremiumPackTypes::FPP ? "FPP" : "Premium"; }
  int Coins() const;
  int Gems() const;
  int CardPacks(CardPackTypes packType) const;
};

struct CardPack {
  LocIDs name{};
  CardPackTypes type{};
  Currency costType{};
  int cost = 0;
  int cardsRecieved = 0;
  bool singlePurchase = false;
  // Percentages by rarity.
  std::vector<int> rarityOdds;
  // A percentage, compared with a draw between 0 and 100.
  float chanceForRankTwo = 0;

  int Cost() const;
  // The rank of one card, 1 or 2.
  int DrawRank() const;
};

struct AnimalRewardContainer {
  Animals name{};
  int rank = 1;
  int quantity = 1;
};

struct AnimalPack {
  LocIDs packName{};
  AnimalPackTypes type{};
  PurchaseTypes storeID{};
  std::string costAsString;
  std::vector<AnimalRewardContainer> animalRewards;
  int coinsRecieved = 0;
  int gemsRecieved = 0;
};

// Reached once the number of cards bought equals totalCardsPurchased.
struct StoreRewardIncreaseStage {
  int totalCardsPurchased = 0;
  // Goes on top of the base reward and replaces the figure of the stage before, so stages do not
  // add up.
  int totalCoinsAdded = 100;
};

struct StoreCatalogue {
  int maxAdWatches = 0;
  int hoursBetweenAdWatchRefresh = 0;
  int coinsForVIP = 0;
  int gemsForVIP = 0;
  std::vector<StoreChest> chests;
  std::vector<CoinPack> coinPacks;
  std::vector<GemPack> gemPacks;
  std::vector<PremiumPack> premiumPacks;
  std::vector<CardPack> cardPacks;
  std::vector<AnimalPack> animalPacks;
  // By rarity.
  std::vector<int> FeaturedAnimalPrices, NewAnimalPrices, LuckyBoostPrices;
  // Ascending by totalCardsPurchased, as Read checks.
  std::vector<StoreRewardIncreaseStage> StoreAdCoinIncreaseStages;
  int StableExpansionCost = 0;
  int StableExpansionSlotsGiven = 0;
};

void Read(const Data& data, StoreCatalogue& catalogue);

}  // namespace game
