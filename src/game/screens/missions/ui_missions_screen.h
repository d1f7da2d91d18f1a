// The missions tab: today's rows, the ticket bar with its rewards, and the countdown to the next set.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class UI_DailyMissionTile;
class UILocLabelBase;

class UI_MissionsScreen : public Component {
 public:
  Template dailyMissionTilePrefab;
  Ref<SceneObject> scrollRectTransform;
  Ref<Text> earnedTicketText, totalTicketText;
  Ref<Slider> fillBar;
  Ref<UILocLabelBase> timerOnScreen;
  // Seconds that the bar takes to fill after a claim.
  float timeToUpdatebar = 0.8f;
  // Raised with the tickets up to which rewards have been paid, for the marks along the bar.
  Event<int> onTicketsPaid;

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override { SettleAndSave(); }
  void WhenEnabled();
  void WhenDisabled() { ClaimEarnedRewards(); }

  // After a claim.
  void UpdateProgress();
  // Pays the next ticket reward, if it has been earned; says whether it was.
  bool ClaimReward();
  void SortTiles();

 private:
  void Fill();
  void ClaimEarnedRewards();
  void SettleAndSave();
  void AnimateBar();
  void ShowCountdown();

  std::vector<Ref<UI_DailyMissionTile>> missionTiles_;
  // Every reward up to `paidTickets_` has been paid; those from there to `earnedTickets_` wait for the bar.
  int paidTickets_ = 0, earnedTickets_ = 0;
  bool updatingBar_ = false;
  float updatingBarTime_ = 0, barStartVal_ = 0, barEndVal_ = 0;
  int shownSeconds_ = -1;
};

void BuildMissionsPanel(SceneObject& parent);

}  // namespace game
