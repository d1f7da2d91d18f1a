// Prizes for mission tickets and spins of the wheel.
#include "game/art/sound_names.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/core/save/save_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/rewards/spin_wheel_data.h"
#include "game/progression/store/store_info.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/cards/ui_new_card.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

using Items = AnalyticsManager::Items;

// Adds the unit to the army, and shows nothing.
RewardsManager::PaidPrize PayCard(int id, int rank, Items& given) {
  // An id that the catalogue lacks is not an error here. It gives an empty prize, which the show
  // methods pass over, and nothing goes into `given`, so the analytics event names only units that
  // were really added.
  const AnimalUnit* unit = MasterManager::AnimalsContainer().GetAnimalUnit(id);
  if (!unit) {
    Log::Info("Animal with unit id {} does not exist. Skipping reward.", id);
    return {};
  }
  given.push_back(TransactionParameter::Unit(id, 1, rank));
  return {.unit = unit, .armyID = MasterManager::ArmyManager().AddToArmy(id, rank), .rank = rank};
}

void ShowCard(const RewardsManager::PaidPrize& prize) {
  if (!prize.unit) return;
  // When one claim shows several cards in a row, the panel is opened for the first and only
  // updated for the rest.
  if (!PanelManager::IsPanelEnabled(PanelID::NewCard)) PanelManager::EnablePanel(PanelID::NewCard);
  MasterManager::UIManager().newCard->UpdateCurrentAnimal(*prize.unit, false, prize.armyID, prize.rank);
}

// Adds the pack's cards to the army and to the record that the pack's reveal shows.
RewardsManager::PaidPrize PayPack(RewardsManager& rewards, CardPackTypes type, Items& given) {
  const CardPack* pack = MasterManager::StoreInfo().GetCardPack(type);
  // With no such pack in the store, `pack` stays false in the prize, so no opening screen comes up
  // for cards that were never drawn.
  if (!pack) return {};
  // The call itself has already put the cards into the army. The loop only reports them, each with
  // the rank that it drew.
  for (const CreditedCard& card : rewards.CreditCardPack(*pack, pack->rarityOdds)) {
    given.push_back(TransactionParameter::Unit(card.animal, 1, card.rank));
  }
  return {.pack = true};
}

}  // namespace

const TicketRewardItem* RewardsManager::GetNextTicketReward(int currentTickets) const {
  // The comparison is strict, so a reward whose threshold has just been reached is no longer the
  // next one: with thresholds 10 and 20, 10 tickets give the item at 20. The search takes the
  // first match in list order, so the list has to be in rising order. The result points into
  // `ticketRewardItems` and must not outlive a change to that list.
  const auto next = std::ranges::find_if(
      ticketRewardItems, [=](const TicketRewardItem& item) { return item.ticketUnlockThreshold > currentTickets; });
  return next == ticketRewardItems.end() ? nullptr : &*next;
}

void RewardsManager::ClaimTicketReward(int ticketThreshold) { ShowTicketReward(PayTicketReward(ticketThreshold)); }

std::vector<RewardsManager::PaidPrize> RewardsManager::PayTicketReward(int ticketThreshold) {
  auto& wallet = MasterManager::InventoryManager();
  std::vector<PaidPrize> paid;
  Items given;
  for (const TicketRewardItem& item : ticketRewardItems) {
    // The threshold must match exactly, and the loop does not stop at the first match, so items
    // that share a threshold are all paid. No mark of the claim is kept here: a second call with
    // the same threshold pays again, so the caller has to track what was claimed.
    if (item.ticketUnlockThreshold != ticketThreshold) continue;
    switch (item.reward) {
      case RewardTypes::Card:
        paid.push_back(PayCard(InOnboarding() ? GetNextOnboardingAnimal(false) : GetAnimalFromCardDeck(), 1, given));
        break;
      case RewardTypes::Chest:
        // A chest goes to the wallet unopened and adds no entry to `paid`, so `ShowTicketReward`
        // has nothing to show for it.
        wallet.AddToChests(1, item.chestType);
        given.push_back(TransactionParameter::Chest(item.chestType));
        break;
      case RewardTypes::CardPack:
        paid.push_back(PayPack(*this, item.cardPackType, given));
        break;
      case RewardTypes::Currency:
        // The amount is the player's from here on, but needs a matching `Reveal`. The prize
        // carries the same amount and currency so that `ShowTicketReward` can make that call.
        wallet.AddUnrevealed(item.currencyAmount, item.currencyType);
        paid.push_back({.currency = item.currencyType, .amount = item.currencyAmount});
        given.push_back(TransactionParameter::OfCurrency(item.currencyType, item.currencyAmount));
        break;
    }
  }
  AnalyticsManager::SendTransactionEvent("ticketReward", AnalyticsManager::TransactionType::source, given);
  return paid;
}

void RewardsManager::ShowTicketReward(const std::vector<PaidPrize>& paid) const {
  for (const PaidPrize& prize : paid) {
    ShowCard(prize);
    // The prize holds no cards of its own. The panel takes them from the record that
    // `CreditCardPack` filled, so the history must not be cleared between paying and showing.
    if (prize.pack) PanelManager::EnablePanel(PanelID::OpeningPack);
    if (prize.currency) MasterManager::InventoryManager().Reveal(prize.amount, *prize.currency);
  }
}

int RewardsManager::GetTimeRemainingSpinWheel() const { return Clock::SecondsUntil(spinWheelRefreshTime_); }

void RewardsManager::IncrementSpinWheelSpins() {
  // The test sees the count before it is raised, so only the step from 0 to 1 starts the day.
  // Later spins leave the refresh time alone, or each would push it back.
  if (spinWheelSpins_++ == 0) SetSpinWheelRefreshTime();
}

void RewardsManager::SetSpinWheelRefreshTime() {
  spinWheelRefreshTime_ = Clock::Now() + std::chrono::days(1);
  MasterManager::SaveManager().SetTime(SavedStrings::SpinWheelRefreshTime, spinWheelRefreshTime_, true);
}

void RewardsManager::SetSpinsWheelSpins(int value) {
  spinWheelSpins_ = value;
  MasterManager::SaveManager().SetInt(SavedInts::SpinWheelSpinsToday, value, /*requestSave=*/true);
}

void RewardsManager::UpdateSpinWheel() {
  if (CanSpinWheel()) return;
  // A clock set back must not keep the wheel shut for longer than a day.
  if (Clock::CapWait(spinWheelRefreshTime_, std::chrono::days(1))) SetSpinWheelRefreshTime();
  // Runs after the cap above, so it compares with a due time at most a day away. Setting the count
  // to 0 makes `CanSpinWheel` true again, and the next first spin sets a new refresh time.
  if (spinWheelRefreshTime_ <= Clock::Now()) SetSpinsWheelSpins(0);
}

void RewardsManager::GetSpinWheelReward(const SpinWheelReward& reward) {
  ShowSpinWheelPrize(PaySpinWheelReward(reward));
}

RewardsManager::PaidPrize RewardsManager::PaySpinWheelReward(const SpinWheelReward& reward) {
  PaidPrize prize;
  Items given;
  if (reward.RewardType == SpinWheelReward::SpinWheelRewardType::Animal) {
    const int id = MasterManager::AnimalsContainer().GetUnlockedAnimalOfRarity(reward.AnimalRarity, true);
    // The rank from the wheel's data is forced into the range 1 to `Global::maxRank` before it
    // reaches the army.
    prize = PayCard(id, std::clamp(reward.AnimalRank, 1, Global::maxRank), given);
  } else {
    // The amount is read once and kept in the prize, so that the sum paid, the sum reported and
    // the sum revealed later are the same.
    prize = {.currency = reward.CurrencyType, .amount = reward.CurrencyAmount()};
    MasterManager::InventoryManager().AddUnrevealed(prize.amount, reward.CurrencyType);
    given.push_back(TransactionParameter::OfCurrency(reward.CurrencyType, prize.amount));
  }
  AnalyticsManager::SendTransactionEvent("spinWheelReward", AnalyticsManager::TransactionType::source, given);
  return prize;
}

void RewardsManager::ShowSpinWheelPrize(const PaidPrize& prize) const {
  if (prize.unit) {
    ShowCard(prize);
    // Only a card needs its sound played here, as `Reveal` is handed the sound for a currency.
    Audio::Play("UI_In2");
  } else if (prize.currency) {
    MasterManager::InventoryManager().Reveal(prize.amount, *prize.currency, "UI_TripleReward");
    // The popup knows coins and gems only, so a prize in another currency would be shown as gems.
    ShowRewardsPopup(prize.currency == Currency::Coins ? LevelRewards::Coins : LevelRewards::Gems, prize.amount);
  }
}

}  // namespace game
