// Shows off each unit kind that a merge has just brought to a rank never reached before.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class StarsContainer;
class ToyTurntable;
class UILocLabelBase;

class UI_ToyPreview : public Component {
 public:
  Ref<ToyTurntable> turntable;
  Ref<StarsContainer> stars;
  Ref<UILocLabelBase> rarityText, nameText;
  Ref<SceneObject> leftArrowButton, rightArrowButton;

  void AddAnimalToPreview(int animalID, int animalRank);
  // `inputDiff` is the pointer's previous position minus its present one.
  void TwistToyPreview(Vec2 inputDiff);

  void LeftArrow();
  void RightArrow();
  void BackButton();

 private:
  struct Entry {
    int id, rank;
  };

  // Wraps round at both ends.
  void ShowAnimalPreview(int index);

  std::vector<Entry> entries_;
  int animalIndexBeingShown_ = 0;
};

void BuildToyPreviewPanel(SceneObject& parent);

}  // namespace game
