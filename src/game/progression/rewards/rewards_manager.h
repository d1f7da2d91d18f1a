// The reward economy: which unit a card, chest or pack gives, chest timers, the idle chest, tickets and the wheel.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/clock.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/progression/rewards/reward_settings.h"

namespace game {

struct CardPack;
struct Level;
struct SpinWheelReward;

// A draw only names a unit id: the caller adds the unit to the army, takes the price and shows the reveal.
class RewardsManager : public Component, public RewardSettings {
 public:
  struct ChestInfo {
    ChestTypes type = ChestTypes::BasicChest;
    std::vector<int> animals;
    int rank = 1;
  };
  struct Compensation {
    int coinsGiven = 0;
    int chestsGiven = 0;
  };

  // Unit ids that a re-roll may not give.
  std::vector<int> RerollBanList;

  // Reads the settings.
  void OnCreate() override;
  void Initialise();

  // Cards.

  int NumberOfCardsBought() const { return cardsBought_; }
  int NumberOfCardsRerolled() const { return cardsRerolled_; }
  int CardsBoughtSinceLastUnlock() const { return cardsBoughtSinceLastUnlock_; }
  int CurrentCostForCard() const { return currentCostForCard_; }
  int MaxCardCost() const { return SaturatingMultiply(cardFinalCost, cardPurchaseMultiplier); }
  // Has already raised the price when it returns.
  int BuyCard();
  int GetAnimalFromCardDeck();
  // Both give -1 when every draw was banned.
  int RerollCard();
  int GetRerollFromCardDeck() const;
  void ClearRerollBanList() { RerollBanList.clear(); }
  void AddToRerollBanList(int animalId) { RerollBanList.push_back(animalId); }
  static const std::vector<int>& ModifiedCardBuyingOdds(const std::vector<int>& odds) { return odds; }
  static AnimalRarity GetRarity(std::span<const int> weightings);

  void UnlockAnimal(int animalID);
  // The unit id that the last win unlocked, given once; otherwise -1.
  int ShowAnimalUnlock();
  void ClearCardsBoughtSinceLastUnlock();

  // Lucky boost.

  int CurrentLuckyBoostProgress() const { return luckyBoostProgress_; }
  // Goes on past 1.
  float LuckyBoostProgress() const { return static_cast<float>(luckyBoostProgress_) / luckyBoostProgressInterval; }
  bool LuckyBoostReady() const { return LuckyBoostProgress() >= 1; }
  static constexpr int NextLuckyBoost() { return 10; }
  int LuckyBoostCard(AnimalRarity rarity) const { return luckyBoostCards_[rarity]; }
  int LuckyBoostNormal() const { return LuckyBoostCard(AnimalRarity::Normal); }
  int LuckyBoostEpic() const { return LuckyBoostCard(AnimalRarity::Epic); }
  int LuckyBoostLegendary() const { return LuckyBoostCard(AnimalRarity::Legendary); }
  float GetLuckyBoostRankUpOdds(AnimalRarity rarity) const { return luckyBoostRankUpgradeOdds[rarity]; }
  void AddToLuckyBoostProgress();
  void ResetLuckyBoostProgress();
  void RerollLuckyBoostCards();

  // Timed chests.

  int NumberOfBasicChests() const;
  int NumberOfEpicChests() const;
  int OnboardingRewardIndexBasic() const { return basicChest_.onboardingIndex; }
  int OnboardingRewardIndexEpic() const { return epicChest_.onboardingIndex; }
  int OpenChest(ChestTypes type, bool shouldRemoveFromChests = true);
  int GetNextOnboardingAnimal(bool isEpic);
  void StartNewChest(ChestTypes type);
  void SkipChestTimer(ChestTypes type);
  // The reward of a chest ad.
  void SubtractTimeFromChest(ChestTypes type);
  // Whole seconds; a held chest is ready at 0. Pulls in an end that a clock set back has pushed beyond the wait.
  int GetTimeRemaining(ChestTypes chest);

  // Packs and store chests, and the record of them that the reveal screens show.

  // The cards come at rank 1 until `CreditCardPack` ranks them.
  std::vector<int> OpenCardPack(int numberOfCards, std::span<const int> rarityOdds, CardPackTypes type);
  // Opens a store card pack and adds each card to the army at the rank that it draws, which the record keeps.
  std::vector<CreditedCard> CreditCardPack(const CardPack& pack, std::span<const int> rarityOdds);
  void OpenSpecificCardPack(CardPackTypes type, std::vector<int> animalIDs);
  std::vector<int> OpenStoreChest(std::span<const int> amountsByRarity, ChestTypes type, int rank);
  const ChestInfo& GetLastChestOpened() const { return lastChestOpened_; }
  const std::vector<OpenedPack>& GetCardPacksOpened() const { return openedPacksHistory_; }
  // Every pack's cards, then the last chest's.
  std::vector<CreditedCard> GetCardHistory() const;
  void ClearHistory();

  // The idle chest. Rates are per hour.

  int CurrentIdleCoinRate() const { return idleCoins_.rate; }
  int CurrentIdleGemRate() const { return idleGems_.rate; }
  int CurrentIdleCoinCoffiers() const { return idleCoins_.amount; }
  int CurrentIdleGemCoffiers() const { return idleGems_.amount; }
  // Both look at coins only.
  bool IdleChestAtCapacity() const { return idleCoins_.amount >= IdleCap(idleCoins_); }
  float IdleProgress() const;
  void UpdateIdleChestRates();
  void UpdateIdleChest();
  struct IdlePayout {
    int coins = 0, gems = 0;
  };
  // What a claim would pay now; the multiplier triples the coins.
  IdlePayout IdleChestPayout(bool addMultiplier) const;
  void ClaimIdleChest(bool addMultiplier);
  int GetIdleTimeRemaining() const;

  // VIP.

  void StartSubscription();
  void ResetSubscriptionTimer(int hoursBetween);
  // Pulls in a due time that a clock set back has pushed more than a day ahead.
  bool TimeToGetPremiumRewards();
  void CollectVIPRewards();
  static void ForceRefreshMenu();

  // Offerwall credits and compensation for a repaired save.

  int OfferwallRewardsQueue() const { return offerwallRewardsQueue_; }
  void GiveOfferwallReward(int credits);
  // Credits are paid silently.
  void ShowOfferwallCreditsPopup() const {}
  void ClearOfferwallRewardQueue();
  bool AwaitingErrorCompensation() const { return awaitingErrorCompensation_; }
  // At most once per version of the game, unless `ignoreVersion`. May be called before Initialise.
  void QueueErrorCompensation(bool ignoreVersion = false);
  int GetCompensationCoinsGiven() const;
  int GetCompensationChestsGiven() const;
  Compensation GiveErrorCompensation();

  void ShowRewardsPopup(LevelRewards reward, int amount) const;
  static int CalculateTotalCoinRewardForEnemyTeamKills(const Level& level);

  // What a prize paid, to be shown later, once the wheel has stopped or the ticket bar has reached it.
  struct PaidPrize {
    // A unit, or none when the catalogue had none of the slot's rarity.
    const AnimalUnit* unit = nullptr;
    int armyID = -1, rank = 1;
    // A store pack, whose cards are in the record that its reveal shows.
    bool pack = false;
    // Or an amount of a currency; the wheel shows its popup even for 0.
    std::optional<Currency> currency;
    int amount = 0;
  };

  // Mission tickets.

  // The first reward above that many tickets, or none.
  const TicketRewardItem* GetNextTicketReward(int currentTickets) const;
  // Pays and shows at once.
  void ClaimTicketReward(int ticketThreshold);
  // Pays with nothing on screen, so that a claim's tickets and the rewards that they reach go in one write; the
  // currency bar holds back a currency reward until it is shown.
  std::vector<PaidPrize> PayTicketReward(int ticketThreshold);
  void ShowTicketReward(const std::vector<PaidPrize>& paid) const;

  // The wheel. Its day starts with the first spin.

  int SpinWheelSpins() const { return spinWheelSpins_; }
  bool CanSpinWheel() const { return spinWheelSpins_ < spinWheelSpinsPerDay; }
  int GetTimeRemainingSpinWheel() const;
  void IncrementSpinWheelSpins();
  void SetSpinWheelRefreshTime();
  // Writes the whole save.
  void SetSpinsWheelSpins(int value);
  // Gives the spins back once all are used and the day is over.
  void UpdateSpinWheel();
  // Pays at once and shows the prize.
  void GetSpinWheelReward(const SpinWheelReward& reward);
  // Pays, with no sound and no change on screen, so that the spin and its prize reach the disk in one write; the
  // currency bar holds back a currency prize until it is shown.
  PaidPrize PaySpinWheelReward(const SpinWheelReward& reward);
  void ShowSpinWheelPrize(const PaidPrize& prize) const;

 private:
  struct TimedChest {
    DateTime endTime = kMinDateTime;
    int waitHours = 0;
    int onboardingIndex = 0;
  };
  struct IdleStore {
    int rate = 0;
    int amount = 0;
  };

  void LoadCards();
  void LoadChests();
  void LoadIdleChest();
  void LoadTimedRewards();

  int CardPrice() const;
  // Early on, cards and chests follow fixed cycles instead of odds.
  bool InOnboarding() const;
  void SetCardsBoughtSinceLastUnlock(int count);
  void SaveUnlockQueue() const;
  // -1 when the queue has nothing suitable.
  int TakeQueuedUnlock(bool epicOnly);

  // None for a store chest.
  const TimedChest* FindTimedChest(ChestTypes type) const;
  void SetChestEndTime(ChestTypes type, DateTime endTime);
  TimeSpan VipChestWait(const TimedChest& chest) const;

  int IdleCap(const IdleStore& store) const { return SaturatingMultiply(idleChestCapacity, store.rate); }
  void SaveIdleStores() const;

  std::vector<AnimalsContainer::UnlockLocation> animalUnlocks_;
  std::vector<int> unlockQueue_;
  int animalUnlockedId_ = -1;
  int cardsBought_ = 0, cardsRerolled_ = 0, cardsBoughtSinceLastUnlock_ = 0, currentCostForCard_ = 0;
  int luckyBoostProgress_ = 0;
  EnumArray<AnimalRarity, int> luckyBoostCards_{-1, -1, -1};

  TimedChest basicChest_, epicChest_;
  std::vector<OpenedPack> openedPacksHistory_;
  ChestInfo lastChestOpened_;

  IdleStore idleCoins_, idleGems_;
  DateTime lastIdleIncrement_ = kMinDateTime;
  DateTime nextSubscriptionRewardTime_ = kMinDateTime;
  DateTime spinWheelRefreshTime_ = kMinDateTime;
  int spinWheelSpins_ = 0;
  int offerwallRewardsQueue_ = 0;
  bool awaitingErrorCompensation_ = false;
};

}  // namespace game
