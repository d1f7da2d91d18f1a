// Beside the end-of-round panel: shortcuts to what waits in the menu.
#pragma once

#include "game/prelude.h"

namespace game {

enum class PanelID;

class CalloutItem : public Component {
 public:
  Ref<SceneObject> emptyContainer, fullContainer;

  // Full means that something can be collected now.
  void Initialise(bool full);
};

class UI_Callouts : public Component {
 public:
  Ref<CalloutItem> idleChestContainer, epicChestContainer, basicChestContainer, missionsContainer, challengesContainer;
  // Hidden during the tutorial, which leads straight from battle to battle.
  Ref<SceneObject> entries;

  void Start() override;
  void WhenEnabled();

  void GoToIdle();
  void GoToMenu();
  void GoToMissions();
  void GoToChallenges();
  // Ends the round and opens that screen of the menu.
  void AreaSwitch(PanelID enabling);

 private:
  PanelID toDisable_{};
};

void BuildCalloutsPanel(SceneObject& parent);

}  // namespace game
