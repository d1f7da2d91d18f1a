// A badge dot that is lit while any of its conditions holds.
#include "game/ui/widgets/notifier.h"

#include "game/core/master_manager.h"
#include "game/progression/challenges/challenges_container.h"
#include "game/progression/missions/mission_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/store/store_info.h"
#include "game/screens/challenges/challenge_tile.h"
#include "game/screens/missions/ui_daily_mission_tile.h"

namespace game {
namespace {

// Notifiers enter a list in the run's state when created, and UpdateNotifiers walks it to evaluate
// them. Evaluation puts each condition to Holds, which asks the managers or the linked tile
// afresh, and sets the dot to match. A notifier with updatesWhileActive also evaluates itself on a
// timer.
struct Registry {
  std::vector<Ref<Notifier>> notifiers;
};

}  // namespace

void Notifier::OnCreate() {
  auto& notifiers = RunState<Registry>().notifiers;
  // Notifiers do not take themselves off the list, so null entries are swept out whenever one is
  // added.
  std::erase(notifiers, nullptr);
  notifiers.emplace_back(this);
}

void Notifier::ClearNotfiers() { RunState<Registry>().notifiers.clear(); }

void Notifier::UpdateNotifiers() {
  // Walks a copy, because an update that activates objects could create a notifier and change the
  // list in mid-loop.
  for (const auto notifiers = RunState<Registry>().notifiers; const auto& notifier : notifiers) {
    if (notifier && notifier->Owner().ActiveSelf()) notifier->UpdateNotifier();
  }
}

void Notifier::UpdateNotifier() {
  // Stops at the first condition that holds. With no conditions the dot is off.
  notifierObj->SetActive(std::ranges::any_of(conditions, [this](auto condition) { return Holds(condition); }));
}

bool Notifier::Holds(NotifierConditions condition) const {
  switch (condition) {
    case NotifierConditions::ChallengeAvailable:
      return MasterManager::ChallengesContainer().ExistsUnviewedContainer();
    case NotifierConditions::SpecificChallengeAvailable: {
      // This condition needs challengeLevel to be set; a challenge without info counts as not
      // holding.
      const auto* info = MasterManager::ChallengesContainer().GetChallengeInfo(challengeLevel->CurrentChallenge());
      return info && info->Notify();
    }
    case NotifierConditions::MissionComplete:
      return MasterManager::MissionManager().HasCompletedUnclaimedMissions();
    case NotifierConditions::SpecificMissionComplete:
      return missionTile->Complete() && !missionTile->Claimed();
    case NotifierConditions::NewMissions:
      return MasterManager::MissionManager().NewMissions();
    case NotifierConditions::ChestComplete:
      return MasterManager::RewardsManager().GetTimeRemaining(chest) == 0;
    case NotifierConditions::FreeCoinsReady:
      return MasterManager::StoreInfo().HasAdToWatch();
    case NotifierConditions::IdleFull:
      return MasterManager::RewardsManager().IdleChestAtCapacity();
  }
  return false;
}

void Notifier::Update() {
  if (!updatesWhileActive) return;
  updateTimer_ += Time::Delta();
  if (updateTimer_ < updateInterval) return;
  // The overshoot is dropped, so the interval is a minimum: at 0.3 s a frame, an interval of 1
  // fires after 1.2 s.
  updateTimer_ = 0;
  UpdateNotifier();
}

}  // namespace game
