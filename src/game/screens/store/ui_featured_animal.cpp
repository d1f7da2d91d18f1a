// One of the day's two deals.
#include "game/screens/store/ui_featured_animal.h"

#include "engine/base/random_draws.h"
#include "engine/base/sequences.h"
#include "engine/canvas/image.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/core/save/save_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/store/store_info.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"

namespace game {

// Runs a daily deal from draw to purchase. Randomize picks a toy, shows it through Initialise and
// saves its id; Update counts down to the refresh, and Buy takes the gems and hands over the toy.
// Both deals share the saved refresh time, while isNew separates their toys, prices, saved ids and
// sales.
DateTime UI_FeaturedAnimal::NextRefresh() {
  SaveManager& save = MasterManager::SaveManager();
  DateTime next = save.GetTime(SavedStrings::LastStoreRefreshDate) + kPeriod;
  // A clock set back would otherwise keep the same deals for longer than a day.
  if (Clock::CapWait(next, kPeriod)) {
    // In whole seconds, as the save holds it, so that both deals count down alike.
    next = std::chrono::floor<std::chrono::seconds>(next);
    // Stored one period back because every call adds the period again. If next is ten o'clock
    // tomorrow, ten o'clock today is saved, and the other deal then arrives at the same moment.
    save.SetTime(SavedStrings::LastStoreRefreshDate, next - kPeriod);
  }
  return next;
}

// Separate keys keep one deal's draw from overwriting the other's.
SavedInts UI_FeaturedAnimal::SavedKey() const { return isNew ? SavedInts::NewAnimalID : SavedInts::FeaturedAnimalID; }

SaleState UI_FeaturedAnimal::RemoteSaleState() const {
  return isNew ? SaleState::FromKeys("FeatureDeal", "FeaturedDeal") : SaleState::FromKeys("DailyDeal");
}

bool UI_FeaturedAnimal::Initialise(int animalID, int rank, const SaleState& state) {
  currentAnimalID_ = animalID;
  currentRank_ = rank;
  const AnimalUnit* unit = MasterManager::AnimalsContainer().GetAnimalUnit(animalID);
  // An id that isn't in the catalogue stops here, before the price, texts, artwork or end time
  // change.
  if (!IsAnimalValid(unit)) return false;

  ShowSale(state);
  // Kept so that Buy charges the same amount that the label shows.
  cost_ = MasterManager::StoreInfo().GetFeaturedAnimalCost(unit->rarity, isNew);
  priceText->SetSubstituteStrings({cost_});
  animalName->SetNewLocID(unit->animalName);
  animalDescription->SetNewLocID(unit->animalStoreDescription);
  ShowArtwork(*unit);
  endTime_ = NextRefresh();
  return true;
}

// Visits every container and backdrop, not just the matching one, so that whatever the previous
// toy switched on goes off again.
void UI_FeaturedAnimal::ShowArtwork(const AnimalUnit& unit) {
  bool bespoke = false;
  for (const auto& [type, container] : bespokeAnimals) {
    if (!container) continue;
    container->SetActive(type == unit.animalEnum);
    // Reached only for a container that exists, so a toy whose entry is empty still falls back to
    // its portrait.
    bespoke |= type == unit.animalEnum;
  }
  const Texture portrait = bespoke ? Texture() : MasterManager::AnimalsContainer().GetAnimalPortrait(unit.id);
  // An empty texture hides the portrait, either because custom artwork replaces it or because the
  // catalogue returned none.
  portraitParent->SetActive(static_cast<bool>(portrait));
  for (const auto& image : animalImages) image->texture = portrait;
  for (const AnimalRarity rarity : EnumValues<AnimalRarity>()) {
    if (backgrounds[rarity]) backgrounds[rarity]->SetActive(rarity == unit.rarity);
  }
}

void UI_FeaturedAnimal::Randomize(const SaleState& state) {
  const AnimalsContainer& catalogue = MasterManager::AnimalsContainer();
  const auto newAnimals = catalogue.GetNewAnimals();
  std::vector<int> candidates;
  // Bound by reference because the test below compares addresses; a copy would never match an
  // entry of newAnimals.
  for (const AnimalUnit& unit : catalogue.AllAnimals()) {
    // With isNew set this keeps the toys on the list, and without it those that are off the list.
    if (ArrayContains(newAnimals, &unit) == isNew) candidates.push_back(unit.id);
  }
  // If no toy is listed as new, for example, the featured deal draws from the whole catalogue.
  if (candidates.empty()) candidates = catalogue.GetAnimalIDs();

  const int animalID = Pick(candidates);
  Initialise(animalID, 1, state);
  MasterManager::SaveManager().SetInt(SavedKey(), animalID);
}

void UI_FeaturedAnimal::Update() {
  // Repeated on each update, so a clock set back while the card is showing is also caught.
  if (Clock::CapWait(endTime_, kPeriod)) endTime_ = NextRefresh();
  const int seconds = ToInt(TotalSeconds(endTime_ - Clock::Now()));
  refreshTime->SetSubstituteStrings({Global::TimeFormattedString(static_cast<float>(seconds))});
}

void UI_FeaturedAnimal::Buy() {
  InventoryManager& wallet = MasterManager::InventoryManager();
  // The wallet raises its own popup when gems are short, so nothing more is needed here and
  // nothing has been taken yet.
  if (!wallet.HasEnoughCurrency(cost_, kCostType, /*showPopupIfEmpty=*/true)) return;
  wallet.RemoveFromCurrencies(cost_, kCostType);
  PurchaseSuccessfullCallback();
}

void UI_FeaturedAnimal::PurchaseSuccessfullCallback() {
  // The toy joins the army here, before the pack that presents it is opened.
  MasterManager::ArmyManager().AddToArmy(currentAnimalID_, currentRank_);
  MasterManager::RewardsManager().OpenSpecificCardPack(isNew ? CardPackTypes::Super : CardPackTypes::Basic,
                                                       {currentAnimalID_});
  AnalyticsManager::SendTransactionEvent("itemPurchased",
                                         {TransactionParameter::Unit(currentAnimalID_, 1, currentRank_)},
                                         {TransactionParameter::OfCurrency(kCostType, cost_)});
  // Comes last, once the pack to be shown has been set up.
  PanelManager::EnablePanel(PanelID::OpeningPack);
}

}  // namespace game
