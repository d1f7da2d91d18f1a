// One battle from its start to the end of the round: the living figures, the winner, the rewards.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "game/prelude.h"

namespace game {

class Animal;
class AnimalPrefabContainer;
class FightArea;
struct Level;

enum class DamageNerfType { Loss, Moving };

class BattleManager : public Component {
 public:
  NAMED_MEMBER_ENUM(InstantWinType, PLAYER_WIN, ENEMY_WIN, CALCULATE_WINNER)
  using Figures = std::vector<Ref<Animal>>;

  // Percentage points off enemy damage: for each campaign loss, once a level for rearranging the grid, and at most.
  float damageNerfForLosing = 0, damageNerfForMoving = 0, maximumDamageNerf = 0;
  // Seconds from the last blow to the end-of-round panel.
  float eorDelay = 0;
  Curve bossSizeDecreaseCurve, bossDropCurve;
  float bossSizeDecreaseTime = 0, bossSizeDecreasePercentage = 0, bossDropHeight = 0, bossDropSpeed = 0;

  void Initialise();
  void FixedUpdate() override;

  const Curve& BossSizeDecreaseCurve() const { return bossSizeDecreaseCurve; }
  float BossSizeDecreaseTime() const { return bossSizeDecreaseTime; }
  float BossSizeDecreasePercentage() const { return bossSizeDecreasePercentage; }
  float BossDropHeight() const { return bossDropHeight; }
  float BossDropSpeed() const { return bossDropSpeed; }
  const Curve& BossDropCurve() const { return bossDropCurve; }

  // The living figures.

  void AddToCurrentAnimals(Animal& figure, bool isPlayer);
  void AddToCurrentAnimals(std::span<const Ref<Animal>> figures, bool isPlayer);
  void RemoveFromCurrentAnimals(Animal& figure, bool isPlayer);
  void RemoveFromCurrentAnimals(std::span<const Ref<Animal>> figures, bool isPlayer);
  // The list itself, for searches. A death changes it, so whoever deals damage walks one of the copies below.
  const Figures& Side(bool isPlayer) const { return isPlayer ? playerArmy_ : enemyArmy_; }
  Figures PlayerArmy() const { return playerArmy_; }
  Figures EnemyArmy() const { return enemyArmy_; }
  Figures GetEnemies(bool isPlayer) const { return Side(!isPlayer); }
  Figures GetFriendlies(bool isPlayer) const { return Side(isPlayer); }
  int PlayerArmySize() const { return static_cast<int>(playerArmy_.size()); }
  int EnemyArmySize() const { return static_cast<int>(enemyArmy_.size()); }
  bool FinalAnimal() const { return playerArmy_.size() < 2; }
  // The player's group with that army id, or none.
  Ref<AnimalPrefabContainer> GetFromCurrent(int armyID) const;

  // Flow.

  void StartBattle();
  // Only the first call of a battle counts.
  void EndBattle(bool surrender = false, InstantWinType winType = InstantWinType::CALCULATE_WINNER);
  void GiveUp();
  void InstantWin(InstantWinType winType);
  void EraseArmies();
  void MergerAllAnimals();
  // From the start until the end-of-round panel opens.
  bool BattleInProgress() const { return battleInProgress_; }
  // Null after a loss.
  const std::shared_ptr<const Level>& LastLevelCompleted() const { return lastLevelCompleted_; }
  float StartingHealth(bool isPlayer) const { return isPlayer ? playerArmyStartingHealth_ : enemyArmyStartingHealth_; }

  // Rewards. Currencies join the round's; chests go straight into the wallet.

  void GiveRewardsForLevel(const Level* level, bool showRewards);
  void GiveRewardsForLevel(int levelId, bool showRewards);
  void GiveRewards() { GiveRewardsForLevel(lastLevelCompleted_.get(), true); }

  // The enemy's damage nerf.

  void AddToNerf(DamageNerfType type);
  float CurrentNerfMultiplier() const;
  void UpdateEnemyAnimalDamage();

  // Geometry. "Enemy" is the other side of `isPlayer`.

  Vec3 GetMidPointOfEnemyArmy(bool isPlayer) const;
  Vec3 GetPointBehindEnemyArmy(bool isPlayer, float distanceBehind) const;
  // Smallest and largest x; (+infinity, -infinity) with no figure.
  Vec2 GetEnemyArmyXBounds(bool isPlayer) const;
  Vec3 GetEmptyPositionNearPoint(Vec3 point, float radius, float maxDistance) const;
  // `bounds` gets the largest pitch and yaw, in degrees off the camera's axis, of any figure.
  Vec3 GetCenterPointAndBoundsOfBothArmies(Vec2& bounds, const Camera& camera) const;
  static float GetTotalHealth(std::span<const Ref<Animal>> figures);

 private:
  Figures& List(bool isPlayer) { return isPlayer ? playerArmy_ : enemyArmy_; }
  void UpdateUnitCounts() const;
  void Win(const FightArea& area);
  void Lose(const FightArea& area, bool surrender);
  void SetNerf(float nerf, bool movingNerfClaimed);
  Routine EORWait(bool win);

  Figures playerArmy_, enemyArmy_;
  RoutineHandle eor_;
  std::shared_ptr<const Level> lastLevelCompleted_;
  float playerArmyStartingHealth_ = 0, enemyArmyStartingHealth_ = 0;
  // Percentage points, from -maximumDamageNerf to 0.
  float currentNerf_ = 0;
  bool movingNerfClaimed_ = false, battleInProgress_ = false;
};

void Read(const Data& data, BattleManager& manager);

}  // namespace game
