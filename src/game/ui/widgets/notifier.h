// A badge dot that is lit while any of its conditions holds.
#pragma once

#include <vector>

#include "game/prelude.h"
#include "game/progression/wallet/currency.h"

namespace game {

class ChallengeTile;
class UI_DailyMissionTile;

enum class NotifierConditions {
  ChallengeAvailable,
  SpecificChallengeAvailable,
  MissionComplete,
  SpecificMissionComplete,
  NewMissions,
  ChestComplete,
  FreeCoinsReady,
  IdleFull
};

class Notifier : public Component {
 public:
  // The dot. It is a child of the notifier's object, which stays active so that it can be lit again.
  Ref<SceneObject> notifierObj;
  std::vector<NotifierConditions> conditions;
  // For conditions that come true with time.
  bool updatesWhileActive = false;
  float updateInterval = 1;
  // What the two specific conditions and ChestComplete ask about. ChestComplete also holds when no chest is held.
  Ref<ChallengeTile> challengeLevel;
  Ref<UI_DailyMissionTile> missionTile;
  ChestTypes chest = ChestTypes::BasicChest;

  // Updates every notifier whose own object is active.
  static void UpdateNotifiers();
  static void ClearNotfiers();
  void UpdateNotifier();

  void OnCreate() override;
  void Update() override;

 private:
  bool Holds(NotifierConditions condition) const;

  float updateTimer_ = 0;
};

}  // namespace game
