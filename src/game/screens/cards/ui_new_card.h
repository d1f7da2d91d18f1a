// The unit card just obtained, with the offers of another, a re-roll and the lucky boost.
#pragma once

#include "game/prelude.h"

namespace game {

class UI_AnimalTileCollection;
class UILocLabelBase;
struct AnimalUnit;

class UI_NewCard : public Component {
 public:
  Ref<UI_AnimalTileCollection> animalTile;
  Ref<Image> cardBack;
  Ref<Text> cardCost;
  Ref<Animator> animator, cardButtonAnim, progressAnimator;
  Ref<Button> buyAnotherButton, buttonRerollGems, buttonRerollAd, luckyFindButton;
  // The buy button's face when the price can be paid, and when not.
  Ref<SceneObject> cardButtonActive, cardButtonInactive;
  Ref<Slider> progressSlider, buttonSlider;
  Ref<UILocLabelBase> progressText;
  float progressLerpSpeed = 1;

  void Start() override;
  void Update() override;
  void WhenEnabled();
  // Places the units obtained meanwhile on the grid.
  void WhenDisabled();

  void UpdateCurrentAnimal(const AnimalUnit& unit, bool showBuyAnother, int armyID, int rank = 1);
  void UpdateInfo();
  void UpdateCardButton();
  int CurrentArmyID() const { return currentArmyID_; }

  void BuyAnother();
  void RerollWithGems() { Reroll(false); }
  void ShowRerollAd();
  void Reroll(bool fromAd);
  void ClosePanel();

  void PlayAnimalSound() const;
  void PlayNewCardSound() const;

 private:
  const AnimalUnit* currentAnimal_ = nullptr;
  int currentArmyID_ = -1;
  int currentRank_ = 1;
};

void BuildNewCardPanel(SceneObject& parent);

}  // namespace game
