// The strip that shows the current stage's levels as numbered nodes.
#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

class UI_ProgressNode : public Component {
 public:
  Colour normalTextColour, lockedTextColour;
  Ref<SceneObject> completeContainer, lockedContainer, currentContainer, bossContainer, rewardContainer;
  Ref<SceneObject> notifier;
  Ref<Image> notifierIcon;
  Ref<Text> textObejct;

  void Initialise(int index, int current, bool boss, bool reward);
  // Empty hides the icon.
  void SetNotifier(const std::string& sprite);
};

class UI_ProgressContainer : public Component {
 public:
  // Its root carries a UI_ProgressNode.
  Template nodeTemplate;
  Ref<SceneObject> nodeParent;
  Ref<Image> currentEnvIcon, nextEnvIcon;

  void Initialise();
  // Rebuilds first when forced, or when the player has left the stage that the nodes show.
  void UpdateNodes(bool force = false);

 private:
  std::vector<Ref<UI_ProgressNode>> nodes_;
  std::vector<int> indexes_;
};

}  // namespace game
