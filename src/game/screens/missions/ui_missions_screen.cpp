// The missions tab: today's rows, the ticket bar with its rewards, and the countdown to the next set.
#include "game/screens/missions/ui_missions_screen.h"

#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/progression/missions/mission_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/screens/menu/ui_nav.h"
#include "game/screens/missions/ui_daily_mission_tile.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/notifier.h"

namespace game {
namespace {

// Fill sets the whole tab afresh when it opens, when the game regains focus or when the countdown
// runs out. A claim goes through UpdateProgress instead, which pays the ticket rewards now due and
// starts the bar moving; AnimateBar then reveals them as the fill passes their thresholds. Bar
// positions are shares of the day's total tickets.
float ShareOfDay(int tickets) {
  return InverseLerp(0, MasterManager::MissionManager().TotalNumberOfTickets(), tickets);
}

}  // namespace

void UI_MissionsScreen::Start() {
  PanelManager::SubscribePreEnable(PanelID::Missions, Bind(*this, &UI_MissionsScreen::WhenEnabled));
  PanelManager::SubscribeOnDisable(PanelID::Missions, Bind(*this, &UI_MissionsScreen::WhenDisabled));
  // Called by hand as well, because the subscription above cannot report an opening that came
  // before it.
  WhenEnabled();
}

void UI_MissionsScreen::OnApplicationFocus(bool focused) {
  if (focused && IsRunning()) WhenEnabled();
}

void UI_MissionsScreen::WhenEnabled() {
  MasterManager::UIManager().nav->PressNavIcon(UI_Nav::NavIndexes::Missions);
  Fill();
}

// The panels that a reveal opens must not come up while the game tears down; the rewards are paid already.
void UI_MissionsScreen::WhenDisabled() {
  if (!MasterManager::Quitting()) ShowPaidRewards();
}

void UI_MissionsScreen::Fill() {
  // Rewards still waiting for the bar are shown first, since the bar is about to be reset and
  // would no longer pass them.
  ShowPaidRewards();
  auto& missions = MasterManager::MissionManager();
  // Must come before the counts and rows are read, so that all of them belong to the same set.
  missions.CheckForNewMissions();
  missions.SetMissionsViewed();

  updatingBar_ = false;
  // Claims pay their rewards at once, so everything up to the present count is taken as paid.
  paidTickets_ = earnedTickets_ = missions.NumberOfTickets();
  fillBar->SetValue(ShareOfDay(earnedTickets_));
  earnedTicketText->text = std::to_string(earnedTickets_);
  totalTicketText->text = std::to_string(missions.TotalNumberOfTickets());
  onTicketsPaid.Raise(paidTickets_);
  ShowCountdown();

  const auto& set = missions.currentMissions;
  // Surplus rows go from the end; the rest are reused, and the loop below adds what is lacking.
  for (; missionTiles_.size() > set.size(); missionTiles_.pop_back()) missionTiles_.back()->Owner().Destroy();
  for (std::size_t i = 0; i < set.size(); ++i) {
    if (i == missionTiles_.size()) {
      missionTiles_.push_back(Instantiate(dailyMissionTilePrefab, scrollRectTransform).Get<UI_DailyMissionTile>());
    }
    missionTiles_[i]->Initialise(set[i]);
  }
  Notifier::UpdateNotifiers();
  SortTiles();
  scrollRectTransform->GetInParents<ScrollView>()->SetVerticalNormalisedPosition(1);
}

void UI_MissionsScreen::SortTiles() {
  // Finished rows move to the front, claimed ones to the end, and unfinished ones stay between.
  // Unfinished A, claimed B and finished C become C, A, B.
  for (const auto& tile : missionTiles_) {
    if (tile->Claimed()) {
      tile->Owner().SetSiblingIndex(static_cast<int>(missionTiles_.size()));
    } else if (tile->Complete()) {
      tile->Owner().SetSiblingIndex(0);
    }
  }
}

// The rows keep their places until the bar has filled, so that a second tap lands on the row just claimed and not on
// the one that would slide under the finger.
void UI_MissionsScreen::UpdateProgress() {
  Notifier::UpdateNotifiers();
  // A claim while the bar still moves ends the earlier run at once: its rewards are shown and the
  // bar jumps to its end, from where the new run starts.
  if (updatingBar_) {
    ShowPaidRewards();
    fillBar->SetValue(barEndVal_);
  }
  earnedTickets_ = MasterManager::MissionManager().NumberOfTickets();
  while (ClaimReward()) continue;
  earnedTicketText->text = std::to_string(earnedTickets_);
  updatingBar_ = true;
  updatingBarTime_ = 0;
  barStartVal_ = fillBar->Value();
  barEndVal_ = ShareOfDay(earnedTickets_);
}

void UI_MissionsScreen::Update() {
  if (updatingBar_) AnimateBar();
  const float secondsRemaining = MasterManager::MissionManager().GetSecondsRemaining();
  // Below zero the day is over, and Fill fetches the next set.
  if (secondsRemaining < 0) {
    Fill();
  } else if (ToInt(secondsRemaining) != shownSeconds_) {
    ShowCountdown();
  }
}

void UI_MissionsScreen::AnimateBar() {
  updatingBarTime_ += Time::Delta();
  fillBar->SetValue(Lerp(barStartVal_, barEndVal_, updatingBarTime_ / timeToUpdatebar));
  // At most one reward is shown per frame here; those left when the time is up are shown together
  // below.
  if (!unshown_.empty() && fillBar->Value() >= ShareOfDay(unshown_.front().threshold)) ShowNextReward();
  if (updatingBarTime_ < timeToUpdatebar) return;
  updatingBar_ = false;
  ShowPaidRewards();
  SortTiles();
}

void UI_MissionsScreen::ShowCountdown() {
  // Whole seconds are kept, so Update rewrites the label just when the number changes.
  shownSeconds_ = ToInt(MasterManager::MissionManager().GetSecondsRemaining());
  if (timerOnScreen) timerOnScreen->SetSubstituteStrings({Global::TimeFormattedString(shownSeconds_)});
}

bool UI_MissionsScreen::ClaimReward() {
  auto& rewards = MasterManager::RewardsManager();
  // If rewards stand at 20, 40 and 60, with 10 tickets paid and 45 earned, successive calls pay 20
  // and 40, then return false at 60.
  const TicketRewardItem* next = rewards.GetNextTicketReward(paidTickets_);
  if (!next || next->ticketUnlockThreshold > earnedTickets_) return false;
  paidTickets_ = next->ticketUnlockThreshold;
  unshown_.push_back({paidTickets_, rewards.PayTicketReward(paidTickets_)});
  return true;
}

bool UI_MissionsScreen::ShowNextReward() {
  if (unshown_.empty()) return false;
  // Taken out of the list before it is shown, so that a panel change set off by showing it cannot
  // show it again.
  const PaidReward reward = std::move(unshown_.front());
  unshown_.erase(unshown_.begin());
  MasterManager::RewardsManager().ShowTicketReward(reward.prizes);
  onTicketsPaid.Raise(reward.threshold);
  return true;
}

void UI_MissionsScreen::ShowPaidRewards() {
  while (ShowNextReward()) continue;
}

}  // namespace game
