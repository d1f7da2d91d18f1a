// What the store sells, as designed, and the remote overrides of its figures.
#include "game/progression/store/store_catalogue.h"

#include "engine/base/data.h"
#include "engine/canvas/image.h"
#include "game/battle/catalogue/animal_enums.h"
#include "game/online/remote/remote_settings_manager.h"
#include "game/progression/rewards/reward_types.h"
#include "game/ui/localisation/loc_ids.h"

namespace game {

using Remote = RemoteSettingsManager;

namespace {

// A remote count of cards or toys beyond this can only be a mistake, and handing out that many would stall the game.
constexpr int kMostRemoteCount = 100;

// Falls back to the designed count instead of cutting the remote one down to the limit: with 5
// designed, a remote 100 is used as it is, while 101 is logged and gives 5.
int Count(std::string_view key, int remote, int designed) {
  if (remote <= kMostRemoteCount) return remote;
  Log::Error("The remote count {} of {} is too large, so the store keeps {}", key, remote, designed);
  return designed;
}

int CompositeCount(std::string_view key, int index, int designed) {
  return Count(key, Remote::GetCompositeOverride(key, index, designed), designed);
}

}  // namespace

// The chest type's enum value is the index of its remote overrides, so reordering ChestTypes would
// hand one chest's counts to another. The result keeps the order of numberOfChestByRarity, from
// the most common rarity to legendary.
std::array<int, 3> StoreChest::UnitsByRarity() const {
  const int index = static_cast<int>(type);
  return {CompositeCount("ChestCommonCards", index, numberOfChestByRarity[0]),
          CompositeCount("ChestRareCards", index, numberOfChestByRarity[1]),
          CompositeCount("ChestLegendaryCards", index, numberOfChestByRarity[2])};
}

// The key is put together from the pack's type, as "FPPCoins" or "PremiumCoins". Packs of the same
// type therefore share one override.
int PremiumPack::Coins() const { return Remote::GetOverride(KeyPrefix() + "Coins", coinsRecieved); }
int PremiumPack::Gems() const { return Remote::GetOverride(KeyPrefix() + "Gems", gemsRecieved); }

// Any type other than Basic is answered with the super card figures, so a new card pack type would
// count as super here until it gets its own case.
int PremiumPack::CardPacks(CardPackTypes packType) const {
  const bool basic = packType == CardPackTypes::Basic;
  const std::string key = KeyPrefix() + (basic ? "CommonCards" : "SuperCards");
  const int designed = basic ? normalCardPacksRecieved : superCardPacksRecieved;
  return Count(key, Remote::GetOverride(key, designed), designed);
}

// Here too the enum value picks the override, so the order of CardPackTypes is tied to the remote
// settings.
int CardPack::Cost() const { return Remote::GetCompositeOverride("CardPackCosts", static_cast<int>(type), cost); }
int CardPack::DrawRank() const { return static_cast<float>(Random().Range(0, 100)) <= chanceForRankTwo ? 2 : 1; }

static void Read(const Data& data, GemPack& pack) {
  data.Required("storeID", pack.storeID);
  pack.numberOfGemsRecieved = data.GetPositive("gems");
}

// Has an itemID and a price in gems where the packs sold for money have a storeID, so a coin pack
// never goes through the Purchaser.
static void Read(const Data& data, CoinPack& pack) {
  data.Required("itemID", pack.itemID);
  pack.numberOfGemsPaid = data.GetPositive("gemsPaid");
  pack.numberOfCoinsRecieved = data.GetPositive("coins");
}

static void Read(const Data& data, StoreChest& chest) {
  data.Required("name", chest.nameID);
  data.Required("type", chest.type);
  data.Required("sprite", chest.chestSprite);
  Image::RequireSprites(data["sprite"]);
  data.Required("storeID", chest.storeID);
  data.Optional("singlePurchase", chest.singlePurchase);
  chest.ranksRecieved = data.GetPositive("rank");
  data.Required("unitsByRarity", chest.numberOfChestByRarity);
  const auto [normal, epic, legendary] = chest.numberOfChestByRarity;
  // Counts all rarities together: 1, 1, 0 passes and 1, 0, 0 is rejected.
  data.Check(normal + epic + legendary >= 2, "a store chest holds at least two units");
}

static void Read(const Data& data, PremiumPack& pack) {
  data.Required("name", pack.packName);
  data.Required("type", pack.type);
  data.Required("storeID", pack.storeID);
  data.Required("coins", pack.coinsRecieved);
  data.Required("gems", pack.gemsRecieved);
  data.Required("normalCardPacks", pack.normalCardPacksRecieved);
  data.Required("superCardPacks", pack.superCardPacksRecieved);
  data.Optional("singlePurchase", pack.singlePurchase);
  // Relies on singlePurchase having been read just above. A pack that can be bought repeatedly
  // needs no playerPrefsID and leaves it empty.
  if (pack.singlePurchase) data.Required("playerPrefsID", pack.playerPrefsID);
}

static void Read(const Data& data, CardPack& pack) {
  data.Required("name", pack.name);
  data.Required("type", pack.type);
  data.Required("costType", pack.costType);
  pack.cost = data.GetPositive("cost");
  pack.cardsRecieved = data.GetPositive("cards");
  data.Optional("singlePurchase", pack.singlePurchase);
  data.Required("rarityOdds", pack.rarityOdds);
  // Keeps an index made from any rarity inside the list. Adding a rarity means extending the odds
  // of every card pack in the data.
  data.Check(pack.rarityOdds.size() == kEnumCount<AnimalRarity>, "rarityOdds needs one entry for each rarity");
  data.Required("chanceForRankTwo", pack.chanceForRankTwo);
}

// Every key may be left out: an entry with only a quantity of 3 stands for three Boars of rank 1.
static void Read(const Data& data, AnimalRewardContainer& reward) {
  reward.name = data.Get("unit", Animals::Boar);
  data.Optional("rank", reward.rank);
  data.Optional("quantity", reward.quantity);
}

static void Read(const Data& data, AnimalPack& pack) {
  data.Required("name", pack.packName);
  data.Required("type", pack.type);
  data.Required("storeID", pack.storeID);
  data.Required("units", pack.animalRewards);
  data.Required("coins", pack.coinsRecieved);
  data.Required("gems", pack.gemsRecieved);
}

// A stage without "coinsAdded" keeps the struct's default of 100 and does not take over the figure
// of the stage before it.
static void Read(const Data& data, StoreRewardIncreaseStage& stage) {
  data.Required("cardsPurchased", stage.totalCardsPurchased);
  data.Optional("coinsAdded", stage.totalCoinsAdded);
}

void Read(const Data& data, StoreCatalogue& catalogue) {
  catalogue.maxAdWatches = data.GetPositive("maxAdWatches");
  catalogue.hoursBetweenAdWatchRefresh = data.GetPositive("hoursBetweenAdWatchRefresh");
  data.Required("adCoinStages", catalogue.StoreAdCoinIncreaseStages);
  // GetCurrentStoreCoinsRewardStage finds the stage by binary search, which gives wrong results on
  // an unsorted list. Equal thresholds pass this check, and reaching them moves the player up by
  // several stages at once.
  data.Check(
      std::ranges::is_sorted(catalogue.StoreAdCoinIncreaseStages, {}, &StoreRewardIncreaseStage::totalCardsPurchased),
      "adCoinStages must ascend");
  data.Required("coinsForVIP", catalogue.coinsForVIP);
  data.Required("gemsForVIP", catalogue.gemsForVIP);
  data.Required("chests", catalogue.chests);
  data.Required("coinPacks", catalogue.coinPacks);
  data.Required("gemPacks", catalogue.gemPacks);
  data.Required("premiumPacks", catalogue.premiumPacks);
  data.Required("cardPacks", catalogue.cardPacks);
  // Makes sure that GetCardPack finds a pack for each type, and that no second pack hides behind
  // the first. Animal packs have no such check, so GetAnimalPack can return null.
  for (const CardPackTypes type : EnumValues<CardPackTypes>()) {
    data.Check(std::ranges::count(catalogue.cardPacks, type, &CardPack::type) == 1, "cardPacks needs one of each type");
  }
  data.Required("animalPacks", catalogue.animalPacks);
  // The data's names and the fields' names cross here: daily deals fill FeaturedAnimalPrices,
  // while featured deals fill NewAnimalPrices. GetFeaturedAnimalCost chooses between the two by
  // its isNew argument.
  data.Required("dailyDealPrices", catalogue.FeaturedAnimalPrices);
  data.Required("featuredDealPrices", catalogue.NewAnimalPrices);
  data.Required("luckyBoostPrices", catalogue.LuckyBoostPrices);
  catalogue.StableExpansionCost = data.GetPositive("stableExpansionCost");
  catalogue.StableExpansionSlotsGiven = data.GetPositive("stableExpansionSlots");
}

}  // namespace game
