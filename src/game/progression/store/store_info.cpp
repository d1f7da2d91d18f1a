// The store's catalogue with its prices in force, and the allowance of ads that pay free coins.
#include "game/progression/store/store_info.h"

#include "engine/base/assets.h"
#include "game/core/master_manager.h"
#include "game/core/save/save_manager.h"
#include "game/online/remote/remote_settings_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/store/purchaser.h"
#include "game/progression/store/store_manager.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/popups/popup_manager.h"

namespace game {
namespace {

// Answers what the store charges at present and keeps the allowance of ads that pay free coins.
// Initialise has to run before the ad methods, because it takes the watch count and the start of
// the period from the save; both are written back whenever they change. WatchStoreAd uses up one
// watch, and ResetFreeCoinTimer opens a new period with none used. Animal prices are looked up by
// rarity, with 0 beyond the end of the list, and then pass through the remote settings, while
// lucky boost prices stay as designed.
int PriceOf(const std::vector<int>& prices, AnimalRarity rarity) {
  const auto index = static_cast<std::size_t>(rarity);
  return index < prices.size() ? prices[index] : 0;
}

// Points into the catalogue's own vector, so the result lasts only as long as that vector is left
// unchanged. Null when no pack has the type.
template <class Pack, class Type>
const Pack* FirstOfType(const std::vector<Pack>& packs, Type type) {
  const auto found = std::ranges::find(packs, type, &Pack::type);
  return found == packs.end() ? nullptr : &*found;
}

}  // namespace

StoreInfo::StoreInfo() : StoreCatalogue(Assets::Load<StoreCatalogue>("store/catalogue.json")) {}

void StoreInfo::Initialise() {
  SaveManager& save = MasterManager::SaveManager();
  adsWatched_ = save.GetInt(SavedInts::StoreAdsWatched);
  const std::string start = save.GetString(SavedStrings::StoreAdStartTime);
  // With nothing saved, the period starts now. A text that cannot be parsed becomes the earliest
  // date, so the period counts as long over and the check below resets it.
  adWatchStartTime_ = start.empty() ? Clock::Now() : ParseDateTime(start).value_or(kMinDateTime);
  save.SetString(SavedStrings::StoreAdStartTime, FormatDateTime(adWatchStartTime_));
  if (FreeCoinTimeRemaining() <= 0) ResetFreeCoinTimer();

  FillPriceTexts();
  // The texts filled just above may still lack real prices, so this fills them again once the
  // purchaser is initialised.
  StoreManager::Instance().StartRoutine(FillPriceTextsWhenKnown(this));
}

// Coin packs and card packs are left out, as they are paid for with the game's own currencies.
void StoreInfo::FillPriceTexts() {
  const auto fill = [](auto& products) {
    for (auto& product : products) product.costAsString = StoreManager::Instance().GetPrice(product.storeID);
  };
  fill(chests);
  fill(gemPacks);
  fill(premiumPacks);
  fill(animalPacks);
}

Routine StoreInfo::FillPriceTextsWhenKnown(Ref<StoreInfo> info) {
  while (info && !StoreManager::Instance().Purchaser().Initialised()) co_await WaitOneFrame();
  // Tested again after the wait, during which the StoreInfo may have gone.
  if (info) info->FillPriceTexts();
}

// Only returns the coins, so the caller has to pay them out. With no ad left it returns 0 and
// counts nothing.
int StoreInfo::WatchStoreAd() {
  if (!HasAdToWatch()) return 0;
  MasterManager::SaveManager().SetInt(SavedInts::StoreAdsWatched, ++adsWatched_);
  return GetStoreAdCoinRewards();
}

std::string StoreInfo::AdsWatchedString() const { return fmt::format("{}/{}", adsWatched_, maxAdWatches); }

float StoreInfo::FreeCoinTimeRemaining() {
  const std::chrono::hours period{hoursBetweenAdWatchRefresh};
  DateTime end = adWatchStartTime_ + period;
  // A clock set back would otherwise keep the ads shut for longer than their period.
  if (Clock::CapWait(end, period)) {
    // Moves the start along with the capped end so that the two stay one period apart. With a
    // period of 4 hours, a start saved at 15:00 and a clock now at 10:00, the end becomes 14:00
    // and the start 10:00.
    adWatchStartTime_ = end - period;
    MasterManager::SaveManager().SetTime(SavedStrings::StoreAdStartTime, adWatchStartTime_);
  }
  // In seconds, and zero or below once the period is over.
  return static_cast<float>(TotalSeconds(end - Clock::Now()));
}

void StoreInfo::ResetFreeCoinTimer() {
  adsWatched_ = 0;
  adWatchStartTime_ = Clock::Now();
  SaveManager& save = MasterManager::SaveManager();
  save.SetInt(SavedInts::StoreAdsWatched, adsWatched_);
  save.SetString(SavedStrings::StoreAdStartTime, FormatDateTime(adWatchStartTime_));
}

// Counts the thresholds that the cards bought have reached. With thresholds 10, 25 and 60, 9 cards
// give 0, 25 give 2 and 60 or more give 3. Before the rewards manager exists, the count of cards
// is taken as 0.
int StoreInfo::GetCurrentStoreCoinsRewardStage() const {
  const auto master = MasterManager::Instance();
  const int cards = master && master->rewardsManager ? master->rewardsManager->NumberOfCardsBought() : 0;
  const auto& stages = StoreAdCoinIncreaseStages;
  return static_cast<int>(std::ranges::upper_bound(stages, cards, {}, &StoreRewardIncreaseStage::totalCardsPurchased) -
                          stages.begin());
}

int StoreInfo::GetStoreAdCoinRewards() const {
  const int base = RemoteSettingsManager::GetAmount("StoreAdRewardBase");
  const int stage = GetCurrentStoreCoinsRewardStage();
  // Stage 0 has no entry, so stage n reads entry n - 1. With a base of 50 and entries adding 100
  // and 250, stage 2 pays 300, not 400.
  return stage < 1 ? base : SaturatingAdd(base, StoreAdCoinIncreaseStages.at(stage - 1).totalCoinsAdded);
}

// The rarity's enum value serves both as the index into the price list and as the index of the
// override.
int StoreInfo::GetFeaturedAnimalCost(AnimalRarity rarity, bool isNew) const {
  return RemoteSettingsManager::GetCompositeOverride(isNew ? "FeatureAnimalPrice" : "DailyAnimalPrice",
                                                     static_cast<int>(rarity),
                                                     PriceOf(isNew ? NewAnimalPrices : FeaturedAnimalPrices, rarity));
}

int StoreInfo::GetLuckyBoostCost(AnimalRarity rarity) const { return PriceOf(LuckyBoostPrices, rarity); }
const CardPack* StoreInfo::GetCardPack(CardPackTypes type) const { return FirstOfType(cardPacks, type); }
const AnimalPack* StoreInfo::GetAnimalPack(AnimalPackTypes type) const { return FirstOfType(animalPacks, type); }

std::string StoreInfo::GetActiveStore() {
  if (!MasterManager::Initialized() || !PanelManager::instance) return "Default";
  // Asked first, so the mini store is the answer even when the store panel is enabled beneath it.
  if (PopupManager::IsPopupActive(PopupIDs::MiniStore)) return "MiniStorePanel";
  return PanelManager::IsPanelEnabled(PanelID::Store) ? "StorePanel" : "Default";
}

}  // namespace game
