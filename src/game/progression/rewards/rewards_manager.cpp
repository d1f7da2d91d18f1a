// The reward economy's start-up, and its draws: cards, the lucky boost, chests and packs.
#include "game/progression/rewards/rewards_manager.h"

#include <set>

#include "engine/base/assets.h"
#include "engine/base/sequences.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/variables.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/missions/mission_manager.h"
#include "game/progression/store/store_catalogue.h"
#include "game/progression/wallet/inventory_manager.h"

namespace game {
namespace {

// Decides which unit a card, chest or pack yields, and keeps the counters, queues and timers
// behind those draws. OnCreate reads the settings and Initialise then restores the saved state, so
// both must run before a draw. Early in the campaign, cards and chests follow fixed sequences;
// later they take queued unlocks first and fall back on a rarity roll. Changed counters are saved
// as they change. Opened packs and the last chest stay in memory as a history for display until
// they are cleared or reloaded.
constexpr int kRerollAttempts = 100;
// Listed in AnimalRarity order, since the array is indexed by rarity.
constexpr EnumArray<AnimalRarity, SavedInts> kLuckyBoostKeys{SavedInts::LuckyBoostNormal, SavedInts::LuckyBoostEpic,
                                                             SavedInts::LuckyBoostLegendary};

SaveManager& Save() { return MasterManager::SaveManager(); }
AnimalsContainer& Catalogue() { return MasterManager::AnimalsContainer(); }

// The limit itself still belongs to onboarding: with a limit of 10, level index 10 gives false and
// 11 gives true.
bool PastOnboardingLevels() {
  return MasterManager::LevelManager().CurrentCampaignLevelIndex() > Global::onboardingControlMaxLevel;
}

// Two steps: the odds choose a rarity, then the catalogue chooses an unlocked unit of it.
int Draw(std::span<const int> odds, bool includeStoreOnly) {
  return Catalogue().GetUnlockedAnimalOfRarity(RewardsManager::GetRarity(odds), includeStoreOnly);
}

// Types other than epic share the basic key, so the timer methods below ask FindTimedChest first
// and leave untimed types alone.
SavedStrings EndTimeKey(ChestTypes type) {
  return type == ChestTypes::EpicChest ? SavedStrings::EpicChestEndTime : SavedStrings::BasicChestEndTime;
}

}  // namespace

void RewardsManager::OnCreate() {
  // Assigns just the RewardSettings base, leaving the manager's own state as it is.
  static_cast<RewardSettings&>(*this) = Assets::Load<RewardSettings>("economy/rewards.json");
}

// The save, the catalogue and the inventory must be ready by now: the loaders read saved values,
// look up unit ids and ask how many chests are held.
void RewardsManager::Initialise() {
  LoadCards();
  LoadIdleChest();
  LoadChests();
  LoadTimedRewards();
}

void RewardsManager::LoadCards() {
  cardsBought_ = Save().GetInt(SavedInts::TotalCardPurchases);
  cardsRerolled_ = Save().GetInt(SavedInts::TotalCardRerolls);
  cardsBoughtSinceLastUnlock_ = Save().GetInt(SavedInts::CardsBoughtSinceLastUnlock);
  // Needs cardsBought_, so it must follow that load.
  currentCostForCard_ = CardPrice();
  animalUnlocks_ = Catalogue().GetAllAnimalUnlockLocations();

  const auto unknown = [](int id) { return !Catalogue().FindAnimal(id); };
  animalUnlockedId_ = Save().GetInt(SavedInts::AnimalUnlockFrontingID, -1);
  if (unknown(animalUnlockedId_)) animalUnlockedId_ = -1;
  unlockQueue_ = Save().LoadAnimalsArray(SavedStrings::UnlockQueue);
  // Each kind is unlocked once, so a repeat is damage; dropping it also bounds what the queue can write back.
  std::set<int> queued;
  // The first occurrence keeps its place, because insert reports false for a later one: 4, 7, 4
  // becomes 4, 7. Unknown ids are dropped as well.
  std::erase_if(unlockQueue_, [&](int id) { return unknown(id) || !queued.insert(id).second; });

  luckyBoostProgress_ = Save().GetInt(SavedInts::LuckyBoostProgress);
  for (const AnimalRarity rarity : EnumValues<AnimalRarity>()) {
    luckyBoostCards_[rarity] = Save().GetInt(kLuckyBoostKeys[rarity], -1);
  }
  // A card that was never saved reads as -1. One unknown id redraws and saves the card of each
  // rarity, not just the bad one.
  if (std::ranges::any_of(luckyBoostCards_.values, unknown)) RerollLuckyBoostCards();
}

void RewardsManager::LoadChests() {
  basicChest_.waitHours = Variables::GetInt(Variables::waitTimeForBasicChest);
  epicChest_.waitHours = Variables::GetInt(Variables::waitTimeForEpicChest);
  basicChest_.onboardingIndex = Save().GetInt(SavedInts::OnboardingRewardIndexBasic);
  epicChest_.onboardingIndex = Save().GetInt(SavedInts::OnboardingRewardIndexEpic);
  // A chest's end time is loaded just when such a chest is held, as the timer has nothing to count
  // for otherwise.
  if (NumberOfBasicChests() > 0) basicChest_.endTime = Save().GetTime(SavedStrings::BasicChestEndTime);
  if (NumberOfEpicChests() > 0) epicChest_.endTime = Save().GetTime(SavedStrings::EpicChestEndTime);
  openedPacksHistory_.clear();
  lastChestOpened_ = {};
}

// Walks down from 100, giving each rarity a band as wide as its percentage. Odds of 70, 25 and 5
// set the thresholds 30, 5 and 0: a roll of 31 to 100 gives the first rarity, 6 to 30 the second
// and 1 to 5 the third.
AnimalRarity RewardsManager::GetRarity(std::span<const int> weightings) {
  const int roll = Random().Range(0, Global::hundredPercent + 1);
  int threshold = Global::hundredPercent;
  for (std::size_t i = 0; i < weightings.size(); ++i) {
    threshold -= weightings[i];
    if (roll > threshold) return static_cast<AnimalRarity>(i);
  }
  // Reached when no band holds the roll, as with a roll of 0 when the odds add up to 100.
  return AnimalRarity::Normal;
}

// The second test also protects the card deck, which indexes animalUnlocks_ and needs at least one
// entry.
bool RewardsManager::InOnboarding() const { return !PastOnboardingLevels() && !animalUnlocks_.empty(); }

// Cards.

int RewardsManager::CardPrice() const {
  const float along = cardCostCurve.Evaluate(static_cast<float>(cardsBought_) / cardPurchasesToReachFinal);
  // From the curve's end onwards the price is the maximum, however many more cards are bought.
  if (along >= 1) return MaxCardCost();
  const float cost = along * static_cast<float>(cardFinalCost - cardInitialCost) + cardInitialCost;
  // Doubling, rounding and halving brings the cost to the nearest half before the multiplier. A
  // cost of 13.3 becomes 26.6, then 27, then 13.5, and a multiplier of 2 makes it 27.
  return ToInt(std::round(2.0 * cost) * 0.5 * cardPurchaseMultiplier);
}

// Returns the unit's id; charging the price and placing the unit are left to the caller. The count
// rises before CardPrice runs, so the stored price is that of the next card.
int RewardsManager::BuyCard() {
  cardsBought_ = SaturatingAdd(cardsBought_, 1);
  Save().SetInt(SavedInts::TotalCardPurchases, cardsBought_);
  currentCostForCard_ = CardPrice();
  AnalyticsManager::AddToTotalCardsBought(1);
  return GetAnimalFromCardDeck();
}

int RewardsManager::GetAnimalFromCardDeck() {
  if (!InOnboarding()) {
    // A newly unlocked unit goes ahead of the odds, so it is dealt by the next card bought.
    const int queued = TakeQueuedUnlock(false);
    return queued >= 0 ? queued : Draw(cardBuyingOdds, false);
  }
  // The deck deals the newest unlocked kind, then each older one in turn, and starts over.
  const int level = MasterManager::LevelManager().CurrentCampaignLevelIndex();
  // Relies on the unlocks being in ascending level order. For unlock levels 0, 2 and 5 at level 3,
  // the first locked entry is 2 and the newest is 1. Successive cards then deal entries 1, 0, 1,
  // 0.
  const auto locked = std::ranges::find_if(animalUnlocks_, [level](auto unlock) { return unlock.level >= level; });
  // When no unlock lies below the current level, the maximum keeps the index at the first entry
  // instead of -1.
  const int newest = std::max(0, static_cast<int>(locked - animalUnlocks_.begin()) - 1);
  // Keeps the index below between 0 and newest, also when the saved count is negative or too
  // large.
  if (cardsBoughtSinceLastUnlock_ > newest || cardsBoughtSinceLastUnlock_ < 0) ClearCardsBoughtSinceLastUnlock();
  const int id = animalUnlocks_.at(newest - cardsBoughtSinceLastUnlock_).unitID;
  SetCardsBoughtSinceLastUnlock(cardsBoughtSinceLastUnlock_ + 1);
  return id;
}

void RewardsManager::ClearCardsBoughtSinceLastUnlock() { SetCardsBoughtSinceLastUnlock(0); }

void RewardsManager::SetCardsBoughtSinceLastUnlock(int count) {
  cardsBoughtSinceLastUnlock_ = count;
  Save().SetInt(SavedInts::CardsBoughtSinceLastUnlock, count);
}

int RewardsManager::RerollCard() {
  cardsRerolled_ = SaturatingAdd(cardsRerolled_, 1);
  Save().SetInt(SavedInts::TotalCardRerolls, cardsRerolled_);
  return GetRerollFromCardDeck();
}

int RewardsManager::GetRerollFromCardDeck() const {
  // Bounded, because the ban list may cover each unit the odds can produce; the caller must handle
  // -1.
  for (int attempt = 0; attempt < kRerollAttempts; ++attempt) {
    const int id = Draw(cardRerollOdds, false);
    if (!ArrayContains(RerollBanList, id)) return id;
  }
  return -1;
}

// Unlocks.

void RewardsManager::UnlockAnimal(int animalID) {
  // During onboarding the deck already works from the unlock list, so queueing the unit there
  // would deal it a second time later.
  if (PastOnboardingLevels()) unlockQueue_.push_back(animalID);
  animalUnlockedId_ = animalID;
  Save().SetInt(SavedInts::AnimalUnlockFrontingID, animalID);
  SaveUnlockQueue();
}

// Hands over the pending unit once: the field and its saved copy return to -1, so a second call
// reports none.
int RewardsManager::ShowAnimalUnlock() {
  Save().SetInt(SavedInts::AnimalUnlockFrontingID, -1);
  return std::exchange(animalUnlockedId_, -1);
}

void RewardsManager::SaveUnlockQueue() const { Save().SaveAnimalsArray(unlockQueue_, SavedStrings::UnlockQueue); }

// Takes the oldest matching entry, or returns -1. With epicOnly, units of other rarities stay
// queued in their order. The shortened queue is saved at once, so a restart doesn't deal the unit
// again.
int RewardsManager::TakeQueuedUnlock(bool epicOnly) {
  const auto entry = std::ranges::find_if(
      unlockQueue_, [=](int id) { return !epicOnly || Catalogue().GetAnimalRarity(id) == AnimalRarity::Epic; });
  if (entry == unlockQueue_.end()) return -1;
  const int id = *entry;
  unlockQueue_.erase(entry);
  SaveUnlockQueue();
  return id;
}

// Lucky boost.

void RewardsManager::AddToLuckyBoostProgress() {
  luckyBoostProgress_ = SaturatingAdd(luckyBoostProgress_, 1);
  Save().SetInt(SavedInts::LuckyBoostProgress, luckyBoostProgress_);
}

// Starts the next round: progress returns to zero and new cards are drawn for it.
void RewardsManager::ResetLuckyBoostProgress() {
  luckyBoostProgress_ = 0;
  Save().SetInt(SavedInts::LuckyBoostProgress, 0);
  RerollLuckyBoostCards();
}

void RewardsManager::RerollLuckyBoostCards() {
  for (const AnimalRarity rarity : EnumValues<AnimalRarity>()) {
    // Store-only units can appear for the rarities above Normal, but not for Normal itself.
    luckyBoostCards_[rarity] = Catalogue().GetUnlockedAnimalOfRarity(rarity, rarity != AnimalRarity::Normal);
    Save().SetInt(kLuckyBoostKeys[rarity], luckyBoostCards_[rarity]);
  }
}

// Timed chests.

int RewardsManager::NumberOfBasicChests() const {
  return MasterManager::InventoryManager().GetAmountOfChests(ChestTypes::BasicChest);
}

int RewardsManager::NumberOfEpicChests() const {
  return MasterManager::InventoryManager().GetAmountOfChests(ChestTypes::EpicChest);
}

// Picks the unit, then settles the chest, the mission and the history. It returns the id without
// adding the unit to the army. With shouldRemoveFromChests false, the wallet, the chest statistics
// and the timer stay untouched, while the mission still advances.
int RewardsManager::OpenChest(ChestTypes type, bool shouldRemoveFromChests) {
  const bool epic = type == ChestTypes::EpicChest;
  int id = InOnboarding() ? GetNextOnboardingAnimal(epic) : TakeQueuedUnlock(epic);
  // Covers an empty queue, and for an epic chest a queue without an epic unit.
  if (id < 0) id = Draw(epic ? epicChestOdds : basicChestOdds, false);

  if (shouldRemoveFromChests) {
    auto& wallet = MasterManager::InventoryManager();
    wallet.RemoveFromChests(1, type);
    if (epic) AnalyticsManager::AddToEpicChestsOpened(1);
    if (type == ChestTypes::BasicChest) AnalyticsManager::AddToBasicChestsOpened(1);
    // Checked after the removal, so it asks about the chests left: opening one of two starts the
    // wait for the second, and opening the last starts none.
    if (wallet.HasEnoughChests(1, type)) StartNewChest(type);
  }
  MasterManager::MissionManager().AddToMissionProgress(Missions::OpenChests);
  lastChestOpened_ = {type, {id}, 1};
  Save().RequestSave();
  return id;
}

int RewardsManager::GetNextOnboardingAnimal(bool isEpic) {
  const auto& queue = isEpic ? onboardingRewardQueueEpic : onboardingRewardQueueBasic;
  if (queue.empty()) return Catalogue().GetIDFromEnum(Animals::Boar);
  const int length = static_cast<int>(queue.size());
  // A reference, so the step below updates the chest's own index; basic and epic chests advance
  // separately.
  int& next = (isEpic ? epicChest_ : basicChest_).onboardingIndex;
  // A saved index can lie past the end if the list has become shorter; it then starts over. In a
  // list of 3, index 2 is followed by 0.
  const int index = next < length ? next : 0;
  next = (index + 1) % length;
  Save().SetInt(isEpic ? SavedInts::OnboardingRewardIndexEpic : SavedInts::OnboardingRewardIndexBasic, next);
  return Catalogue().GetIDFromEnum(queue[index]);
}

// Null means that the type has no timer, and the timer methods then do nothing or report 0.
const RewardsManager::TimedChest* RewardsManager::FindTimedChest(ChestTypes type) const {
  if (type == ChestTypes::BasicChest) return &basicChest_;
  return type == ChestTypes::EpicChest ? &epicChest_ : nullptr;
}

void RewardsManager::SetChestEndTime(ChestTypes type, DateTime endTime) {
  auto& chest = type == ChestTypes::EpicChest ? epicChest_ : basicChest_;
  // Taking hours off an end time that is already at the minimum would pass below it; this raises
  // it back.
  chest.endTime = std::max(endTime, kMinDateTime);
  Save().SetTime(EndTimeKey(type), chest.endTime);
}

TimeSpan RewardsManager::VipChestWait(const TimedChest& chest) const {
  // Hours to seconds with the multiplier applied: 4 hours at 0.5 gives 7200 seconds.
  return FromSeconds(3600.0 * (static_cast<float>(chest.waitHours) * vipTimerMultiplier));
}

void RewardsManager::StartNewChest(ChestTypes type) {
  if (const auto* chest = FindTimedChest(type)) SetChestEndTime(type, Clock::Now() + VipChestWait(*chest));
}

void RewardsManager::SkipChestTimer(ChestTypes type) {
  if (FindTimedChest(type)) SetChestEndTime(type, Clock::Now());
}

void RewardsManager::SubtractTimeFromChest(ChestTypes type) {
  if (const auto* chest = FindTimedChest(type)) {
    // Subtracts from the stored end, not from the time left, so the result may lie in the past and
    // the chest is then ready.
    SetChestEndTime(type, chest->endTime - std::chrono::hours(adWatchHoursValue));
  }
}

int RewardsManager::GetTimeRemaining(ChestTypes chest) {
  const auto* timed = FindTimedChest(chest);
  if (!timed) return 0;
  // An end farther off than one full wait is pulled in and saved, so asking for the time can
  // change the timer.
  if (DateTime end = timed->endTime; Clock::CapWait(end, VipChestWait(*timed))) SetChestEndTime(chest, end);
  return Clock::SecondsUntil(timed->endTime);
}

// Packs and store chests.

std::vector<int> RewardsManager::OpenCardPack(int numberOfCards, std::span<const int> rarityOdds, CardPackTypes type) {
  std::vector<int> ids;
  // Unlike card purchases and ordinary chests, packs may contain store-only units.
  for (int i = 0; i < numberOfCards; ++i) ids.push_back(Draw(rarityOdds, true));
  OpenSpecificCardPack(type, ids);
  return ids;
}

std::vector<CreditedCard> RewardsManager::CreditCardPack(const CardPack& pack, std::span<const int> rarityOdds) {
  OpenCardPack(pack.cardsRecieved, rarityOdds, pack.type);
  // OpenCardPack has just appended this pack, so back() is the right one. The reference lets the
  // ranks drawn below reach the history, which would otherwise keep rank 1.
  std::vector<CreditedCard>& cards = openedPacksHistory_.back().cards;
  for (CreditedCard& card : cards) {
    card.rank = pack.DrawRank();
    MasterManager::ArmyManager().AddToArmy(card.animal, card.rank);
  }
  return cards;
}

// Records the units at the default rank 1 and adds nothing to the army; CreditCardPack does both
// the ranks and the crediting.
void RewardsManager::OpenSpecificCardPack(CardPackTypes type, std::vector<int> animalIDs) {
  OpenedPack& pack = openedPacksHistory_.emplace_back(OpenedPack{type, {}});
  for (const int id : animalIDs) pack.cards.push_back({id});
}

// The position in amountsByRarity is the rarity: 3, 1, 0 draws three units of the first and one of
// the second. It replaces the last chest in the history and leaves the wallet and the army alone.
std::vector<int> RewardsManager::OpenStoreChest(std::span<const int> amountsByRarity, ChestTypes type, int rank) {
  lastChestOpened_ = {type, {}, rank};
  for (std::size_t rarity = 0; rarity < amountsByRarity.size(); ++rarity) {
    for (int i = 0; i < amountsByRarity[rarity]; ++i) {
      lastChestOpened_.animals.push_back(
          Catalogue().GetUnlockedAnimalOfRarity(static_cast<AnimalRarity>(rarity), true));
    }
  }
  return lastChestOpened_.animals;
}

// Packs come first, in the order they were opened, then the last chest's units, which share one
// rank.
std::vector<CreditedCard> RewardsManager::GetCardHistory() const {
  std::vector<CreditedCard> cards;
  for (const OpenedPack& pack : openedPacksHistory_) std::ranges::copy(pack.cards, std::back_inserter(cards));
  for (const int id : lastChestOpened_.animals) cards.push_back({id, lastChestOpened_.rank});
  return cards;
}

void RewardsManager::ClearHistory() {
  openedPacksHistory_.clear();
  // The chest's type and rank remain; without units it adds nothing to GetCardHistory.
  lastChestOpened_.animals.clear();
}

}  // namespace game
