// What shows during a battle: the level, the round's coins and both armies' sizes, or the boss's health.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/prelude.h"

namespace game {

class UILocLabelBase;
struct AnimalUnit;
struct Level;

class UI_HUD : public Component {
 public:
  // Each boss's kind and rank.
  using BossUnits = std::vector<std::pair<const AnimalUnit*, int>>;

  Ref<Text> playerCount, enemyCount, coins, bossHealth;
  Ref<UILocLabelBase> bossName, levelTitle;
  Ref<Animator> coinsAnim, playerArmyCountAnim, enemyArmyCountAnim, bossHealthAnimator;
  Ref<SceneObject> bossInfoGO, coinsGO, unitCountGO;
  Ref<Slider> bossHealthSlider;
  std::vector<Ref<Animator>> milestoneAnimators;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void WhenEnabled();
  void Pause();

  void UpdateCoins();
  void UpdateUnitNumbers();
  void EnableBossInfo(const BossUnits& units);
  void UpdateBossHealth(float amount, float total);
  void PlayMilestoneAnimation(int milestone);
  void ResetMilestones();

 private:
  bool BossLevel() const;
  void ShowBossHealth(float amount, float total);

  std::shared_ptr<const Level> currentLevel_;
  // The sizes last shown.
  int playerArmyCount_ = 0, enemyArmyCount_ = 0;
  float currentBossHealthVal_ = 1;
};

void BuildHUDPanel(SceneObject& parent);

}  // namespace game
