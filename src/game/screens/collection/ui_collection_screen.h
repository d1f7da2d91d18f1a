// The collection tab: a card for every unit kind, the unlocked ones first.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class UI_AnimalTileCollection;

class UI_CollectionScreen : public Component {
 public:
  Template cardTemplate;
  Ref<Text> animalsAmount;
  Ref<SceneObject> animalsLockedTransform, animalsUnlockedTransform;
  // Shown while some kind is locked.
  Ref<SceneObject> lockedHeading;
  Ref<ScrollView> animalsScrollRect;

  void Start() override;
  void WhenEnabled();
  void UpdateInfo() { WhenEnabled(); }

 private:
  // In the catalogue's order.
  std::vector<Ref<UI_AnimalTileCollection>> tiles_;
};

void BuildCollectionPanel(SceneObject& parent);
void BuildLockedAnimalPopup(SceneObject& parent);

}  // namespace game
