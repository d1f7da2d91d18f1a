// One of the day's two deals: a single toy, paid in gems and opened as a one-card pack.
#pragma once

#include <vector>

#include "engine/base/clock.h"
#include "game/battle/catalogue/animal_enums.h"
#include "game/progression/wallet/currency.h"
#include "game/screens/store/ui_store_offer.h"

namespace game {

struct AnimalUnit;
enum class SavedInts;

class UI_FeaturedAnimal : public UI_StoreOffer {
 public:
  using SaleState = game::SaleState;

  // Custom artwork that takes the place of one kind's portrait.
  struct BespokeAnimalContainer {
    Animals type{};
    Ref<SceneObject> container;
  };

  // The featured deal, drawn from the remote list of new toys; otherwise the daily deal, drawn from the rest.
  bool isNew = false;
  Ref<UILocLabelBase> priceText, animalName, animalDescription, refreshTime;
  Ref<SceneObject> portraitParent;
  std::vector<Ref<Image>> animalImages;
  EnumArray<AnimalRarity, Ref<SceneObject>> backgrounds;
  std::vector<BespokeAnimalContainer> bespokeAnimals;

  // The midnight after the last refresh of the deals.
  static DateTime NextRefresh();
  static bool IsAnimalValid(const AnimalUnit* unit) { return unit != nullptr; }
  SavedInts SavedKey() const;
  SaleState RemoteSaleState() const;

  // False for an id that the catalogue lacks.
  bool Initialise(int animalID, int rank, const SaleState& state);
  void Randomize(const SaleState& state);
  void Buy();
  void PurchaseSuccessfullCallback();

  void Update() override;

 private:
  static constexpr Currency kCostType = Currency::Gems;
  static constexpr std::chrono::days kPeriod{1};

  void ShowArtwork(const AnimalUnit& unit);

  int cost_ = 0, currentAnimalID_ = -1, currentRank_ = 1;
  DateTime endTime_ = kMinDateTime;
};

}  // namespace game
