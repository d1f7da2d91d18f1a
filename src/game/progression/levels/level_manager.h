// The player's place in the campaign, and a bounded window of level lists loaded around it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/progression/levels/level_container.h"

namespace game {

using LevelContainerPtr = std::shared_ptr<const LevelContainer>;

// The answer to "what is coming up?"; 0 levels ahead is the current level.
struct UpcomingLevel {
  bool found = false;
  int levelsAhead = -1;
  LocIDs bossName{};
};

// Where the level lists are: assets/levels/index.json.
struct LevelIndex {
  std::vector<std::string> campaignLevelContainers;
  EnumArray<ChallengeLevel, std::string> challengeLevelContainerLocations;
  std::string debugLevelContainer;
  // How many lists stay loaded besides the current one.
  int maxiumLevelStorage = 2;
};

void Read(const Data& data, LevelIndex& index);

// References and pointers into the window stay valid until their list leaves it.
class LevelManager : public Component, public LevelIndex {
 public:
  // The index is read on creation.

  // Oldest first.
  std::vector<LevelContainerPtr> LevelContainerHistory;
  // Nearest first.
  std::vector<LevelContainerPtr> LevelContainerFuture;

  void OnCreate() override;
  void Initialise();

  int CurrentCampaignLevelIndex() const { return levelIndex_; }
  int CurrentCampaignLevelContainerIndex() const { return containerIndex_; }
  int CurrentContainerIndex() const { return containerIndex_; }
  int LevelStorageSize() const { return maxiumLevelStorage; }
  bool HasNextLevelContainer() const { return !LevelContainerFuture.empty(); }

  // The campaign stays on its last level.
  void MoveToNextCampaignLevel();
  // Whether there is a next level; moves the window on when that level lies in the next list.
  bool CheckForNextContainer();

  const Level& GetCurrentCampaignLevel() const;
  const LevelContainer& GetCurrentCampaignLevelContainer() const;
  // The farthest list loaded ahead, or none.
  const LevelContainer* GetNewestCampaignLevelContainer() const;
  const Level* GetFirstLevelInNextContainer() const;
  // These three look in the current list.
  std::vector<int> GetCurrentLevelIndexes() const;
  const Level* GetLevelAtIndex(int levelIndex) const;
  BossAnimals GetCurrentLevelBossAnimals() const;

  // These search the whole campaign, loading list after list.
  std::optional<Level> GetLevelByLevelId(int levelId) const;
  // The list's position, or -1 with `container` left on the last list tried.
  int GetLevelContainerWithLevelIndex(int levelIndex, LevelContainerPtr& container,
                                      int startingContainerIndex = 0) const;
  LevelContainerPtr GetLevelContainerWithIndex(int levelIndex, int startingContainerIndex = 0) const;

  // The most of each unit that any level still to come in the current list holds.
  AnimalsNeeded GetAnimalsNeededForContainer() const;
  // The first enemy kind met `target` times from the current level on; -1 when no enemy is to come.
  int GetFirstAnimalIDToOccurTargetTimes(int target) const;
  UpcomingLevel BossFightInRange(int range) const;
  UpcomingLevel AnimalUnlockInRange(int range) const;

  LevelContainerPtr GetChallengeContainer(ChallengeLevel challenge) const;
  const Level* GetChallengeLevel(ChallengeLevel challenge, int levelIndex) const;

  // Debug: jumps to a level and redraws the menu for it.
  void SetCurrentLevel(int levelIndex);
  void MoveToNextDebugLevel();
  // In memory only.
  void SetCampaignLevelIndexToSkipFTUE();

 private:
  int ListCount() const { return static_cast<int>(campaignLevelContainers.size()); }
  LevelContainerPtr LoadCampaignList(int position) const;
  void BuildWindow();
  void RepairLevelContainer();
  void SavePosition() const;
  UpcomingLevel FindInRange(int range, bool Level::*flag, std::string_view caller) const;

  int levelIndex_ = 0;
  int containerIndex_ = 0;
  LevelContainerPtr currentContainer_;
  // Shares ownership of its list.
  std::shared_ptr<const Level> currentLevel_;
  EnumArray<ChallengeLevel, LevelContainerPtr> challengeLevelContainers_;
  LevelContainerPtr loadedDebugLevelContainer_;
};

}  // namespace game
