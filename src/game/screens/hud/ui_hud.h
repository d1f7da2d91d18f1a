// What shows during a battle: the level, the round's coins and both armies' sizes, or the boss's health.
#pragma once

#include <memory>
#include <vector>

#include "game/prelude.h"

namespace game {

class UILocLabelBase;
struct Level;

class UI_HUD : public Component {
 public:
  Ref<Text> playerCount, enemyCount, coins, bossHealth;
  Ref<UILocLabelBase> bossName, levelTitle;
  Ref<Animator> coinsAnim, playerArmyCountAnim, enemyArmyCountAnim, bossHealthAnimator;
  Ref<SceneObject> bossInfoGO, coinsGO, unitCountGO;
  Ref<Slider> bossHealthSlider;
  std::vector<Ref<Animator>> milestoneAnimators;

  static constexpr std::string_view kBossIntroState = "ANM_BossHPIn";

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void WhenEnabled();
  void Pause();

  void UpdateCoins();
  void UpdateUnitNumbers();
  // For the bosses that stand on the field.
  void EnableBossInfo();
  void UpdateBossHealth(float amount, float total);
  void PlayMilestoneAnimation(int milestone);
  void ResetMilestones();

 private:
  bool ShowsCounters() const;
  void ShowBossHealth(float amount, float total);

  std::shared_ptr<const Level> currentLevel_;
  // The sizes last shown.
  int playerArmyCount_ = 0, enemyArmyCount_ = 0;
  float currentBossHealthVal_ = 1;
};

void BuildHUDPanel(SceneObject& parent);

}  // namespace game
