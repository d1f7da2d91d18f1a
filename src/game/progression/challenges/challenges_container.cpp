// All challenges, from assets/economy/challenges.json.
#include "game/progression/challenges/challenges_container.h"

#include "engine/base/assets.h"
#include "game/core/master_manager.h"
#include "game/progression/levels/level_manager.h"

namespace game {

// A copy, for each challenge keeps its own progress.
ChallengesContainer::ChallengesContainer()
    : challengeInfos(Assets::Load<std::vector<ChallengeInfo>>("economy/challenges.json")) {}

void ChallengesContainer::Initialise() {
  for (ChallengeInfo& info : challengeInfos) info.Initialise();
}

ChallengeInfo* ChallengesContainer::GetChallengeInfo(ChallengeLevel challenge) {
  // The pointer leads into the vector itself, so changes made through it reach the stored record.
  // A challenge that the file does not list gives null.
  const auto found = std::ranges::find(challengeInfos, challenge, &ChallengeInfo::challenge);
  return found == challengeInfos.end() ? nullptr : &*found;
}

bool ChallengesContainer::ExistsUnviewedContainer() const {
  return std::ranges::any_of(challengeInfos, &ChallengeInfo::Notify);
}

ChallengeInfo* ChallengesContainer::GetNewlyUnlockedChallenge() {
  const int level = MasterManager::LevelManager().CurrentCampaignLevelIndex();
  for (ChallengeInfo& info : challengeInfos) {
    // The level must match exactly: a challenge for level 20 is no longer announced at 21. Of two
    // that open together, the second comes with the next call, as Front has marked the first.
    if (info.hasBeenFronted || info.levelUnlockedAt != level) continue;
    info.Front();
    return &info;
  }
  return nullptr;
}

AnimalsNeeded ChallengesContainer::GetAnimalsNeeded() const {
  AnimalsNeeded most;
  for (const ChallengeInfo& info : challengeInfos) {
    if (!info.Unlocked()) continue;
    // Counted over the whole series, not level by level: 3 and 5 of a unit in two levels make 8,
    // and another challenge with 6 leaves the result at 8.
    AnimalsNeeded counts;
    for (const Level& level : info.container->levels) CountAnimalsNeeded(level, counts, most);
  }
  return most;
}

}  // namespace game
