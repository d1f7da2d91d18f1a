// The lucky boost: one card of each rarity on offer for gems.
#include "game/screens/cards/ui_lucky_boost.h"

#include "game/art/sound_names.h"
#include "game/core/master_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/store/store_info.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/screens/collection/ui_animal_tile_collection.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"

namespace game {

// Fills in the lucky boost's offer and carries out its purchase. Start writes the prices and the
// rank-up chances once, while UpdateCards sets the tiles and names and runs again through the
// pre-enable subscription. A press goes to LuckyBoost, which checks for room, and then to
// TryObtainLuckyBoost, which checks the gems, gets the card from the battlefield set-up and closes
// the panel. The static sound methods use no state of the screen and serve the deal animation's
// events.
void UI_LuckyBoost::Start() {
  PanelManager::SubscribePreEnable(PanelID::LuckyBoost, Bind(*this, &UI_LuckyBoost::WhenEnabled));
  UpdateCards();
  for (const AnimalRarity rarity : EnumValues<AnimalRarity>()) {
    if (const auto& price = priceTMPs[rarity]) {
      const int gems = MasterManager::StoreInfo().GetLuckyBoostCost(rarity);
      // A cost of 0 is shown as the Free text; other amounts are put into the generic replacement
      // text.
      price->SetNewLocID(gems == 0 ? LocIDs::Free : LocIDs::Generic_Replacement, {gems});
    }
  }
  // The odds are a fraction and are shown as a percentage. {:g} drops trailing zeros, so 0.25
  // reads 25 and 0.125 reads 12.5.
  const auto chance = [](AnimalRarity rarity) {
    return fmt::format("{:g}", MasterManager::RewardsManager().GetLuckyBoostRankUpOdds(rarity) * 100);
  };
  upgradeChanceTextEpic->SetSubstituteStrings({chance(AnimalRarity::Epic)});
  upgradeChanceTextLegendary->SetSubstituteStrings({chance(AnimalRarity::Legendary)});
}

void UI_LuckyBoost::UpdateCards() {
  const auto& rewards = MasterManager::RewardsManager();
  for (const AnimalRarity rarity : EnumValues<AnimalRarity>()) {
    // The last argument is the rank: the Normal card is offered at rank 2, the others at rank 1.
    animalTiles[rarity]->Initialise(rewards.LuckyBoostCard(rarity), 0, rarity == AnimalRarity::Normal ? 2 : 1);
  }
  const auto& catalogue = MasterManager::AnimalsContainer();
  upgradeAnimalTextEpic->SetNewLocID(catalogue.GetAnimalName(rewards.LuckyBoostEpic()));
  upgradeAnimalTextLegendary->SetNewLocID(catalogue.GetAnimalName(rewards.LuckyBoostLegendary()));
}

void UI_LuckyBoost::LuckyBoost(AnimalRarity rarity) {
  // Room is checked before gems, so with a full stable no purchase is attempted.
  if (UI_BattlefieldSetUp::StableFull()) {
    MasterManager::UIManager().battleFieldSetup->ShowExpandStablePopupFull();
    return;
  }
  int price = 0;
  const AnimalUnit* unit = nullptr;
  TryObtainLuckyBoost(rarity, price, unit);
}

// The price is filled in even when the purchase fails; the unit is null on that path.
bool UI_LuckyBoost::TryObtainLuckyBoost(AnimalRarity rarity, int& priceRequiredForLuckyBoost,
                                        const AnimalUnit*& animalUnitAcquired) {
  const CurrencyAndType price{MasterManager::StoreInfo().GetLuckyBoostCost(rarity), Currency::Gems};
  priceRequiredForLuckyBoost = price.amount;
  animalUnitAcquired = nullptr;
  if (!MasterManager::InventoryManager().HasEnoughCurrency(price.amount, price.type, true)) return false;
  animalUnitAcquired = MasterManager::UIManager().battleFieldSetup->GetLuckyBoostCard(rarity, price);
  PanelManager::DisablePanel(PanelID::LuckyBoost);
  return true;
}

void UI_LuckyBoost::PlayCommonCardSound() { Audio::Play("UI_LuckyBoostCard"); }

void UI_LuckyBoost::PlayEpicCardSound() {
  Audio::Play("Placeholder");
  PlayCommonCardSound();
}

void UI_LuckyBoost::PlayLegendaryCardSound() {
  Audio::Play("UI_CardRevealLegendary");
  PlayCommonCardSound();
}

void UI_LuckyBoost::PlayNewCardSound() {
  Audio::Play("UI_CardRevealCommon");
  Audio::Play("UI_CardPackAppear");
}

}  // namespace game
