// The opening of card packs: pack after pack, card after card.
#pragma once

#include <optional>

#include "game/progression/rewards/reward_types.h"

namespace game {

class UI_AnimalTileCollection;

class UI_OpeningPack : public Component {
 public:
  Ref<Image> packImage;
  Ref<Text> cardCount;
  Ref<UI_AnimalTileCollection> animalTile;
  Ref<Animator> ac;

  void Start() override;
  void WhenEnabled();

  // A press anywhere: opens the pack, or moves on from the card shown.
  void Press();
  void OpenPack();
  void Skip();

  // Clip events.
  void UpdateCard();
  void CloseScreen();
  void PlayNewCardSound() const;
  void PlayAnimalSound() const {}

 private:
  // None when no pack was opened.
  const OpenedPack* CurrentPack() const;
  std::optional<CreditedCard> CurrentCard() const;
  bool HasSeveralCards() const;
  void ShowPack();

  std::size_t currentPackIndex_ = 0, currentCardIndex_ = 0;
  // The next pack's entrance waits for the last card to leave.
  bool newPack_ = false;
};

void BuildOpeningPackPanel(SceneObject& parent);

}  // namespace game
