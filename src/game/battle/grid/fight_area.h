// The arena: both grids, the boss's spot, and the set-up that fills them for a level.
#pragma once

#include <memory>
#include <string>

#include "game/battle/army/unit_container.h"
#include "game/prelude.h"

namespace game {

class AnimalPrefabContainer;
struct ChallengeInfo;
class GridManager;
struct Level;

NAMED_ENUM(FightAreaConfiguration, Campaign, Challenge, Pvp, AttackingArmySetup, DefendingArmySetup)

class FightArea : public Component {
 public:
  // Units merge on the grid from this campaign level index on.
  static constexpr int kFirstGridMergeLevel = 2;

  static inline Ref<FightArea> instance;
  // None, with a log line, until the game area has first been shown.
  static Ref<FightArea> Instance();
  static bool HasInitialised() { return static_cast<bool>(instance); }

  // Between the centres of the two front rows.
  float distanceBetweenGrids = 3;
  float bossDistanceFromPlayerGrid = 4;
  // Which road set the current level up; the set-up screen's title and back key follow it.
  FightAreaConfiguration currentConfig = FightAreaConfiguration::Campaign;
  Ref<GridManager> playerGrid, enemyGrid;
  // Null outside a challenge.
  ChallengeInfo* currentChallengesInfo = nullptr;

  void OnCreate() override;

  // Null before the first set-up. The fight area keeps its own copy, so it outlives any change of the loaded lists.
  const std::shared_ptr<const Level>& CurrentLevel() const { return currentLevel_; }
  bool IsChallengeLevel() const;
  // A battle against another player's army, which belongs to neither the campaign nor a challenge.
  bool IsPvpLevel() const { return currentConfig == FightAreaConfiguration::Pvp; }
  bool IsSetup() const;
  // "level12" or "ForestFrenzy3".
  std::string LevelNameForAnalytics() const;

  // For the current campaign level.
  void SetUpFightArea();
  // For a challenge, or with no info for another player's army.
  void SetUpFightArea(const Level& level, ChallengeInfo* info);
  void UpdateGridPositions() { UpdateGridPositions(distanceBetweenGrids); }
  void UpdateGridPositions(float distance);
  Vec3 GetBossPosition() const;

  void PlaceNewAnimalQueueOnGrid();
  // On the first free place; false when there is none.
  bool PlaceAnimalOnPlayerGrid(int unitID, int rank, int armyID, bool showSheen = true);
  void PlaceAnimalOnPlayerGrid(AnimalPrefabContainer& group, Vec2i anchor, Vec2i pivot);
  // Sends all units but one back to the barracks.
  void ClearPlayerGrid();

  void PreviewMerges(int unitID, int armyID, int rank);
  void StopPreviewingMerges();
  bool AnimalCanMerge(int unitID, int rank) const;

  void StartFight();

 private:
  void SetUp(const Level& level);
  // The floor that both grids cover.
  Bounds Arena() const;
  float PlayerFrontZ() const;

  std::shared_ptr<const Level> currentLevel_;
};

}  // namespace game
