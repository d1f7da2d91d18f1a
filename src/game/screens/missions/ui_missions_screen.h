// The missions tab: today's rows, the ticket bar with its rewards, and the countdown to the next set.
#pragma once

#include <vector>

#include "game/prelude.h"
#include "game/progression/rewards/rewards_manager.h"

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
  // Raised with the tickets up to which rewards have been shown, for the marks along the bar.
  Event<int> onTicketsPaid;

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void WhenEnabled();
  void WhenDisabled();

  // After a claim: pays at once the ticket rewards that it reaches, which the bar then shows as it passes them.
  void UpdateProgress();
  // Pays the next ticket reward, if the claimed tickets have reached it, and leaves it for the bar to show; says
  // whether it did.
  bool ClaimReward();
  void SortTiles();

 private:
  struct PaidReward {
    int threshold = 0;
    std::vector<RewardsManager::PaidPrize> prizes;
  };

  void Fill();
  // The next reward that waits for the bar; says whether there was one.
  bool ShowNextReward();
  void ShowPaidRewards();
  void AnimateBar();
  void ShowCountdown();

  std::vector<Ref<UI_DailyMissionTile>> missionTiles_;
  // Every reward up to `paidTickets_` has been paid, in the claim's write; those in `unshown_` wait for the bar.
  int paidTickets_ = 0, earnedTickets_ = 0;
  std::vector<PaidReward> unshown_;
  bool updatingBar_ = false;
  float updatingBarTime_ = 0, barStartVal_ = 0, barEndVal_ = 0;
  int shownSeconds_ = -1;
};

void BuildMissionsPanel(SceneObject& parent);

}  // namespace game
