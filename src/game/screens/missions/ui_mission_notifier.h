// Toasts that report mission progress, one at a time and never during a battle.
#pragma once

#include <deque>

#include "game/progression/missions/mission.h"

namespace game {

class UILocLabelBase;

class UI_MissionNotifier : public Component {
 public:
  // Each toast switches itself off when its animation ends.
  Ref<SceneObject> progressGO, completeGO;
  Ref<Slider> progressFill;
  Ref<Text> progressAmount;
  Ref<UILocLabelBase> progressDescription, completeDescription;

  void QueueProgressDisplay(const Mission& mission);
  void DisableCurrent();

 private:
  Routine Display();
  void Show(Mission& mission);

  // By type, so that a toast shows the progress as it stands when its turn comes.
  std::deque<Missions> displayQueue_;
  RoutineHandle displayRoutine_;
};

void BuildDailyQuestProgressPanel(SceneObject& parent);

}  // namespace game
