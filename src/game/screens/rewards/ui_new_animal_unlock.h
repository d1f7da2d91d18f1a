// The announcement of a newly unlocked unit kind.
#pragma once

#include "game/battle/catalogue/animal_enums.h"

namespace game {

class UILocLabelBase;
struct AnimalUnit;

class UI_NewAnimalUnlock : public Component {
 public:
  Ref<UILocLabelBase> animalName, animalDescription, rarityText;
  Ref<Image> animalPortrait;
  EnumArray<AnimalRarity, Ref<SceneObject>> rarityBacking;

  void Start() override;
  void Update() override;
  void WhenDisabled();

  void Initialise(const AnimalUnit& newAnimal);
  void PlayNewCardSound() const;
  // Hands over to whichever tutorial is due.
  void ClosePanel();

 private:
  const AnimalUnit* currentAnimal_ = nullptr;
};

void BuildNewAnimalUnlockPanel(SceneObject& parent);

}  // namespace game
