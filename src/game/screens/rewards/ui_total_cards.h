// The summary of every card gained from the packs and the last chest.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class UI_AnimalTileCollection;
class UILocLabelBase;

class UI_TotalCards : public Component {
 public:
  Template animalCardPrefab;
  Ref<SceneObject> animalParentTransform;
  Ref<UILocLabelBase> cardsGainedText;
  int startingPrefabCount = 6;

  void Start() override;
  void WhenEnabled();
  void Return();

 private:
  std::vector<Ref<UI_AnimalTileCollection>> cards_;
};

void BuildTotalPacksPanel(SceneObject& parent);

}  // namespace game
