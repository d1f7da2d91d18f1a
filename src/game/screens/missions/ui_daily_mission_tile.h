// One row of the missions tab: progress, rewards, and a button to claim them or to go and earn them.
#pragma once

#include "game/progression/missions/mission.h"

namespace game {

class UILocLabelBase;

class UI_DailyMissionTile : public Component {
 public:
  Ref<Slider> fillBar;
  Ref<Text> fillBarText, ticketAmount, ticketAmountComplete, coinsAmount, gemsAmount;
  Ref<SceneObject> goButton, claimButton, claimBackground;
  // The claimed look; it covers the open one.
  Ref<SceneObject> completeHeirarchy;
  Ref<UILocLabelBase> description, descriptionComplete;

  // The row follows today's mission of that type.
  void Initialise(const Mission& mission);
  void UpdateInfo();
  const Mission& CurrentMission() const;
  bool Complete() const { return CurrentMission().Complete(); }
  bool Claimed() const { return CurrentMission().claimed; }

  void Claim();
  void GoToMission() const;
  static void GoToMainMenu();
  static void GoToIdleChest();
  static void GoToFreeCoins();
  static void GoToBattlefield();

 private:
  Missions type_ = Missions::OpenChests;
};

void ShowMissionText(UILocLabelBase& label, const Mission& mission);

}  // namespace game
