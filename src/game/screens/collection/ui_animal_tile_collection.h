// The unit card: portrait, name, rarity, rank, and either the number owned or a locked look.
#pragma once

#include "game/prelude.h"

namespace game {

class StarsContainer;
class UILocLabelBase;
struct AnimalUnit;

// Every widget is optional.
class UI_AnimalTileCollection : public Component {
 public:
  // As a number owned.
  static constexpr int kLocked = -1;

  Ref<Image> background, iconActive, iconLocked;
  Ref<UILocLabelBase> nameText, nameLocked;
  Ref<SceneObject> lockedContainer;
  Ref<Text> amount;
  Ref<StarsContainer> stars;

  void Initialise(int id, int owned, int rank = 1);
  void UpdateInfo(int owned);
  void UpdateStars();
  bool Locked() const { return amountOwned_ == kLocked; }
  // The details panel, or for a locked card how to unlock it.
  void OpenDetails();

 private:
  const AnimalUnit* currentAnimal_ = nullptr;
  int amountOwned_ = 0;
  int currentAnimalRank_ = 1;
};

enum class CardUse {
  // Shows the rank, and takes no taps.
  Reveal,
  // Shows the number owned or the lock, and opens the details when tapped.
  Collection
};

inline constexpr float kUnitCardAspect = 1.36f;

// Makes `card` a centred unit card of that width, and kUnitCardAspect times as tall.
UI_AnimalTileCollection& BuildUnitCard(SceneObject& card, float width, CardUse use = CardUse::Reveal);

}  // namespace game
