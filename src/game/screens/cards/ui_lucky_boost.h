// The lucky boost: one card of each rarity on offer for gems.
#pragma once

#include "game/battle/catalogue/animal_enums.h"

namespace game {

class UI_AnimalTileCollection;
class UILocLabelBase;
struct AnimalUnit;

class UI_LuckyBoost : public Component {
 public:
  // An entry may be absent.
  EnumArray<AnimalRarity, Ref<UILocLabelBase>> priceTMPs;
  EnumArray<AnimalRarity, Ref<UI_AnimalTileCollection>> animalTiles;
  Ref<UILocLabelBase> upgradeChanceTextEpic, upgradeAnimalTextEpic;
  Ref<UILocLabelBase> upgradeChanceTextLegendary, upgradeAnimalTextLegendary;

  void Start() override;
  void WhenEnabled() { UpdateCards(); }
  void UpdateCards();

  void LuckyBoost(AnimalRarity rarity);
  bool TryObtainLuckyBoost(AnimalRarity rarity, int& priceRequiredForLuckyBoost, const AnimalUnit*& animalUnitAcquired);

  static void PlayCommonCardSound();
  static void PlayEpicCardSound();
  static void PlayLegendaryCardSound();
  static void PlayNewCardSound();
};

void BuildLuckyBoostPanel(SceneObject& parent);

}  // namespace game
