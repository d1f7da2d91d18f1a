// All challenges, from assets/economy/challenges.json.
#pragma once

#include <vector>

#include "game/progression/challenges/challenge_info.h"

namespace game {

// Pointers to its records stay valid for as long as it lives.
class ChallengesContainer : public Component {
 public:
  std::vector<ChallengeInfo> challengeInfos;

  ChallengesContainer();
  void Initialise();

  ChallengeInfo* GetChallengeInfo(ChallengeLevel challenge);
  bool ExistsUnviewedContainer() const;
  // The challenge that opens at exactly the current level, given once.
  ChallengeInfo* GetNewlyUnlockedChallenge();
  // The most of each unit that any open challenge holds over all its levels.
  AnimalsNeeded GetAnimalsNeeded() const;
  // Only looks the record up: the challenge's tile starts the battle.
  void StartChallenge(ChallengeLevel challenge) { GetChallengeInfo(challenge); }
};

}  // namespace game
