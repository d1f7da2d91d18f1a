// The details of one unit kind: its story, perk, stats at a chosen rank, and a model to spin.
#pragma once

#include <string>

#include "game/battle/catalogue/animal_enums.h"

namespace game {

class StarsContainer;
class ToyTurntable;
class UILocLabelBase;
struct AnimalUnit;

class UI_AnimalInfoContainer : public Component {
 public:
  Ref<Image> portrait;

  void SetImage(const std::string& sprite);
};

class UI_AnimalInfoPanel : public Component {
 public:
  Ref<UILocLabelBase> name, description, rarityText, perkName, perkDescription, getInText;
  Ref<Text> health, attack, attackSpeed, moveSpeed;
  Ref<UILocLabelBase> levelLeftText, levelRightText;
  Ref<SceneObject> levelLeftButton, levelRightButton;
  EnumArray<AnimalRarity, Ref<SceneObject>> rarityBacking;
  Ref<Image> perkIcon, background;
  Ref<StarsContainer> rankStars;
  Ref<ToyTurntable> turntable;

  void Fill(int id, int rank);
  void UpdateInfo();
  // Stays within the ranks that exist.
  void ChangeRank(int step);
  void ReturnToCollection();
  void ShowPreviewAnimal();
  void HidePreviewAnimal();
  // `drag` is the pointer's previous position minus its present one.
  void TwistToyPreview(Vec2 drag);

 private:
  const AnimalUnit* currentAnimal_ = nullptr;
  int currentRank_ = 1;
};

void BuildCollectionDetailsPanel(SceneObject& parent);

}  // namespace game
