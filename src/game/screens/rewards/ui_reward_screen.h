// The opening of a chest, and its cards one at a time.
#pragma once

#include <vector>

#include "game/progression/wallet/currency.h"

namespace game {

class UI_AnimalTileCollection;
class UILocLabelBase;

class UI_RewardScreen : public Component {
 public:
  Ref<UILocLabelBase> headerText;
  Ref<SceneObject> claimButton, skipButton;
  Ref<Image> chestImage, chestImageBack;
  Ref<UI_AnimalTileCollection> animalTile;
  Ref<Animator> ac;

  void Start() override;
  void WhenEnabled();

  // A press anywhere: opens the chest, or moves on from the card shown.
  void Press();
  void OpenChest();
  // To the summary, or after a single card to the menu.
  void Skip();

  // Clip events.
  void UpdateCard();
  void PlayChestSound();
  void PlayNewCardSound();
  void PlayAnimalSound() const {}

 private:
  std::vector<int> ids_;
  ChestTypes type_ = ChestTypes::BasicChest;
  std::size_t currentIndex_ = 0;
  int rank_ = 1;
  // The chest's own sound covers the first card.
  bool firstCard_ = false;
};

void BuildUnlockPanel(SceneObject& parent);

}  // namespace game
