// What the set-up screen sells: cards, re-rolls, lucky boosts and stable room.
#include "engine/base/strings.h"
#include "engine/canvas/text.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/master_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/progression/levels/level.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/store/store_info.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/cards/ui_new_card.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

using Item = TransactionParameter;

// Sells cards, re-rolls, lucky boosts and stable slots, and puts each unit sold into the army. The
// three ways to a card differ in price and in how the unit is picked, but they all end in Enlist
// and then ShowNewCard. Enlist has to run first, because it opens the card panel and returns the
// army id that ShowNewCard passes on. Payment goes through the inventory manager, and prices come
// from the rewards manager, the store info or the caller.
int Held(Currency currency) { return MasterManager::InventoryManager().GetAmountOfCurrency(currency); }

const AnimalUnit& Kind(int unitID) { return *MasterManager::AnimalsContainer().GetAnimalUnit(unitID); }

// An enum variable can hold a number that none of its enumerators has. Going through int and back
// gives no value for such a number.
bool KnownRarity(AnimalRarity rarity) { return EnumFromInt<AnimalRarity>(static_cast<int>(rarity)).has_value(); }

int LuckyBoostKind(AnimalRarity rarity) {
  const bool known = KnownRarity(rarity);
  // An unknown rarity becomes -1 here, so the rewards manager is not asked about it. Id 0 counts
  // as a valid offer, and a negative id leads to the random replacement below.
  if (const int offered = known ? MasterManager::RewardsManager().LuckyBoostCard(rarity) : -1; offered >= 0) {
    return offered;
  }
  Log::Info("Rewarded lucky boost card was invalid, choosing random replacement");
  return MasterManager::AnimalsContainer().GetUnlockedAnimalOfRarity(known ? rarity : AnimalRarity::Normal, true);
}

// A replacement for an unknown rarity comes at rank 1, as it has no odds of its own.
int LuckyBoostRank(AnimalRarity rarity) {
  if (!KnownRarity(rarity)) return 1;
  // The comparison is strict: with odds of 0.25, a draw of 0.2 gives rank 2 and a draw of 0.25
  // gives rank 1.
  return Random().Value() < MasterManager::RewardsManager().GetLuckyBoostRankUpOdds(rarity) ? 2 : 1;
}

}  // namespace

// The test for room comes before the price, so a full stable leads to its popup and no coins are
// taken. The price is read afresh before the check, which also brings the button's label up to
// date.
void UI_BattlefieldSetUp::GetAnimalCard() {
  if (StableFull()) return ShowExpandStablePopupFull();
  RefreshCardCost();
  if (MasterManager::InventoryManager().HasEnoughCurrency(currentCostForCard_, Currency::Coins, true)) {
    TryBuyNewAnimalCard();
  }
}

// Charges the difference between the coins held and those the overload says remain: 500 held and
// 380 left takes 120 from the wallet. When the coins don't cover the price it returns null and the
// wallet stays as it was.
const AnimalUnit* UI_BattlefieldSetUp::TryBuyNewAnimalCard() {
  const int held = Held(Currency::Coins);
  const auto purchase = TryBuyNewAnimalCard(held);
  if (!purchase) return nullptr;
  MasterManager::InventoryManager().RemoveFromCurrencies(held - purchase->remainingCurrencyHeld, Currency::Coins);
  ShowNewCard(*purchase->unit, purchase->armyID, 1);
  return purchase->unit;
}

// Buys against the amount it is given and leaves the coins in the wallet, so the caller has to
// remove them. The price is read once, before BuyCard, and the test, both reports and the
// remainder all use that one number.
std::optional<UI_BattlefieldSetUp::CardPurchase> UI_BattlefieldSetUp::TryBuyNewAnimalCard(int currencyAmountHeld) {
  RewardsManager& rewards = MasterManager::RewardsManager();
  const int price = rewards.CurrentCostForCard();
  if (currencyAmountHeld < price) return std::nullopt;
  ReportCard("card_purchased", price, currencyAmountHeld);
  const int unitID = rewards.BuyCard();
  AnalyticsManager::SendTransactionEvent("cardBought", {Item::Unit(unitID)}, {Item::Coins(price)});

  rewards.AddToLuckyBoostProgress();
  UpdateLuckyBoostProgress();
  // This has to come before Enlist, which puts the new unit on the list. A purchase thus starts
  // the list again with the card just bought, and re-rolls add to it.
  rewards.ClearRerollBanList();
  return CardPurchase{&Kind(unitID), Enlist(unitID, 1), currencyAmountHeld - price};
}

void UI_BattlefieldSetUp::RerollAnimalCard(bool fromAd) {
  RewardsManager& rewards = MasterManager::RewardsManager();
  const int price = rewards.CostForReroll;
  ReportCard("card_rerolled", price, Held(Currency::Coins));
  // An ad skips the payment altogether. Otherwise the removal of the gems is itself the test of
  // whether the player can pay, and a failure returns before a card is drawn.
  if (!fromAd && !MasterManager::InventoryManager().RemoveFromCurrencies(price, Currency::Gems)) return;

  const int unitID = rewards.BuyCard();
  if (fromAd) {
    AnalyticsManager::SendTransactionEvent("cardRerolled_ad", AnalyticsManager::TransactionType::source,
                                           {Item::Unit(unitID)});
  } else {
    AnalyticsManager::SendTransactionEvent("cardRerolled", {Item::Unit(unitID)}, {Item::Gems(price)});
  }
  ShowNewCard(Kind(unitID), Enlist(unitID, 1), 1);
}

const AnimalUnit* UI_BattlefieldSetUp::GetLuckyBoostCard(AnimalRarity rarity, const CurrencyAndType& currency) {
  RewardsManager& rewards = MasterManager::RewardsManager();
  ReportCard("card_lucky_boost", currency.amount, Held(Currency::Coins), ":" + ToLower(EnumName(rarity)));
  // Payment comes before the card is picked, so a failed payment returns null and leaves the boost
  // progress untouched.
  if (!MasterManager::InventoryManager().RemoveFromCurrencies(currency.amount, currency.type)) return nullptr;

  const AnimalUnit& unit = Kind(LuckyBoostKind(rarity));
  const Item spent{"Gems", currency.type == Currency::Gems ? Item::ItemType::premium : Item::ItemType::grind,
                   currency.amount};
  AnalyticsManager::SendTransactionEvent("cardLuckyBoost", {Item::Unit(unit.id)}, {spent});
  rewards.ResetLuckyBoostProgress();
  UpdateLuckyBoostProgress();

  // The rank is drawn once and kept, as a second draw could show the player a rank other than the
  // one in the army.
  const int rank = LuckyBoostRank(rarity);
  ShowNewCard(unit, Enlist(unit.id, rank), rank);
  return &unit;
}

// Cost and slots are read before the wallet changes, so the check, the charge and the report
// agree. The check has to stay ahead of both wallet calls, because the result of the removal is
// not looked at.
bool UI_BattlefieldSetUp::AttemptSlotPurchase() {
  const int cost = MasterManager::StoreInfo().GetStableExpandCost();
  const int slots = MasterManager::StoreInfo().GetStableSlotsGiven();
  InventoryManager& wallet = MasterManager::InventoryManager();
  if (!wallet.HasEnoughCurrency(cost, Currency::Gems, true)) return false;
  wallet.AddToCurrencies(slots, Currency::StableExpansion);
  wallet.RemoveFromCurrencies(cost, Currency::Gems);
  UpdateStableSize();
  AnalyticsManager::SendTransactionEvent("stableUpgrade", {Item{"StableExpansion", Item::ItemType::grind, slots}},
                                         {Item::Gems(cost)});
  return true;
}

// Changes the stored price and the button's label together. The buying lesson also reads the
// stored price when it tops up the player's coins.
void UI_BattlefieldSetUp::RefreshCardCost() {
  currentCostForCard_ = MasterManager::RewardsManager().CurrentCostForCard();
  cardButtonCost->text = std::to_string(currentCostForCard_);
}

int UI_BattlefieldSetUp::Enlist(int unitID, int rank) {
  RefreshCardCost();
  // A panel that is already open is left as it is.
  if (!PanelManager::IsPanelEnabled(PanelID::NewCard)) PanelManager::EnablePanel(PanelID::NewCard);
  const int armyID = MasterManager::ArmyManager().AddToArmy(unitID, rank);
  MasterManager::RewardsManager().AddToRerollBanList(unitID);
  UpdateStableSize();
  // This does nothing unless a lesson is running, so each card sold can call it.
  DismissFTUE();
  return armyID;
}

void UI_BattlefieldSetUp::ShowNewCard(const AnimalUnit& unit, int armyID, int rank) {
  MasterManager::UIManager().newCard->UpdateCurrentAnimal(unit, true, armyID, rank);
  UpdateCardButton();
}

// Builds an id such as "card_purchased:Level_12:100:250:5" for level 12, price 100, 250 coins and
// 5 gems. A challenge level puts its name and an underscore before the 12, and a lucky boost adds
// its rarity at the end, as in ":normal". The gems are read here, so callers report before they
// charge.
void UI_BattlefieldSetUp::ReportCard(std::string_view event, int price, int coins, std::string_view suffix) const {
  if (!currentLevel_) return;
  const ChallengeLevel challenge = currentLevel_->challengeLevel;
  const std::string series = challenge == ChallengeLevel::None ? "" : fmt::format("{}_", EnumName(challenge));
  AnalyticsManager::SendGameAnalyticEvent(fmt::format("{}:Level_{}{}:{}:{}:{}{}", event, series,
                                                      currentLevel_->levelIndex, price, coins, Held(Currency::Gems),
                                                      suffix));
}

}  // namespace game
