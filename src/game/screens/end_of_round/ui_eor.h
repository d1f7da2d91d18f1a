// The win, boss-win and lose panels: what the round paid, and the ways on from it.
#pragma once

#include "game/prelude.h"

namespace game {

enum class PanelID;

class UI_EOR : public Component {
 public:
  Ref<SceneObject> basicChestContainer, epicChestContainer, coinContainer, gemContainer;
  Ref<Text> basicChestText, epicChestText, coinText, gemText;
  Ref<SceneObject> tripleRewards, menuButton, nextButton;

  // Credits the round's rewards and takes every figure, shot and effect off the field.
  static void ClearBattlefield();

  void Start() override;
  void Update() override;
  void WhenEnabled() { Initialise(); }
  void Initialise();

  void TripleRewards();
  void ReturnToMenu();
  void LoadNextLevel();
  void StartBossBattleMusic();

 private:
  void GrantTripleCoins();

  PanelID panel_{};
};

void BuildEndOfRoundPanels(SceneObject& parent);

}  // namespace game
