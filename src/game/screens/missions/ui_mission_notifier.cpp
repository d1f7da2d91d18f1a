// Toasts that report mission progress, one at a time and never during a battle.
#include "game/screens/missions/ui_mission_notifier.h"

#include "engine/base/sequences.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "game/art/sound_names.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/master_manager.h"
#include "game/progression/missions/mission_manager.h"
#include "game/screens/missions/ui_daily_mission_tile.h"

namespace game {

// Missions wait in a queue by type, and a single routine shows them one after another, dropping
// each as its turn comes. It holds back during a battle or while a toast is still up, and ends
// when the queue is empty.
void UI_MissionNotifier::QueueProgressDisplay(const Mission& mission) {
  // Skips a mission whose completion has been shown, and one that is already waiting.
  if (mission.notified || ArrayContains(displayQueue_, mission.missionID)) return;
  displayQueue_.push_back(mission.missionID);
  if (!displayRoutine_) displayRoutine_ = StartRoutine(Display());
}

// With both toasts off, Display is free to go on to the next entry.
void UI_MissionNotifier::DisableCurrent() {
  progressGO->SetActive(false);
  completeGO->SetActive(false);
}

Routine UI_MissionNotifier::Display() {
  while (!displayQueue_.empty()) {
    if (!MasterManager::BattleManager().BattleInProgress() && !progressGO->ActiveSelf() && !completeGO->ActiveSelf()) {
      // A new day may have taken the mission away.
      if (Mission* mission = MasterManager::MissionManager().FindMission(displayQueue_.front())) Show(*mission);
      // Dropped even when no mission was found, or the loop would wait on that entry for ever.
      displayQueue_.pop_front();
    }
    // Yields on each pass, so waiting out a battle does not block the game.
    co_await WaitOneFrame();
  }
}

void UI_MissionNotifier::Show(Mission& mission) {
  if (mission.Complete()) {
    completeGO->SetActive(true);
    ShowMissionText(*completeDescription, mission);
    // Set for completion alone, so an unfinished mission can be queued again when it next
    // advances.
    mission.notified = true;
    Audio::Play("UI_MissionComplete");
    return;
  }
  progressGO->SetActive(true);
  ShowMissionText(*progressDescription, mission);
  progressAmount->text = fmt::format("{}/{}", mission.progress, mission.goal);
  progressFill->SetValue(InverseLerp(0, mission.goal, mission.progress));
  Audio::Play("UI_MissionProgress");
}

}  // namespace game
