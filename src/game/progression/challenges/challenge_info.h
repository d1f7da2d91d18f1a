// One challenge: its authored settings, and the player's tries and place in its series.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "game/progression/levels/level_container.h"

namespace game {

struct ChallengeInfo {
  ChallengeLevel challenge = ChallengeLevel::None;
  LocIDs challengeTitle{};
  std::string challengePicture;
  int totalTriesAvailable = 0;
  // A campaign level index.
  int levelUnlockedAt = 0;
  // A period starts with its first try.
  int hoursBetweenResets = 0;
  LocIDs newChallengeDescription{};
  // An environment for each level; the last serves for all later ones.
  std::vector<std::string> levelPaths;

  DateTime resetTime = kMinDateTime;
  // The new-challenge popup has been shown.
  bool hasBeenFronted = false;
  // It has been played.
  bool hasBeenViewed = false;
  int timesAttempted = 0;
  int currentIndex = 0;
  std::shared_ptr<const LevelContainer> container;

  bool Unlocked() const;
  bool OutOfEnergy() const { return timesAttempted >= totalTriesAvailable; }
  bool Notify() const { return Unlocked() && !hasBeenViewed; }
  const Level& CurrentLevel() const { return container->levels.at(currentIndex); }
  const std::string& GetCurrentLevelPath() const;

  void Initialise();
  // Gives the tries back and restarts the series.
  void Reset();
  void ResetIfDue();
  // A battle starts.
  void UseEnergy();
  // A battle is won; the series starts over after its last level.
  void MoveToNextLevel();
  void SetCurrentIndex(int index);
  void Front();
};

void Read(const Data& data, ChallengeInfo& info);

}  // namespace game
