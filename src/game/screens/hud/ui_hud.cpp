// Keeping the battle's counters and the boss's bar current.
#include "game/screens/hud/ui_hud.h"

#include "engine/animation/animator.h"
#include "engine/base/sequences.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "game/battle/figures/animal.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/flow/battle_manager.h"
#include "game/battle/grid/fight_area.h"
#include "game/core/master_manager.h"
#include "game/progression/levels/level.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"

namespace game {
namespace {

// Keeps the battle display in step with the fight. Ordinary levels show coins and army sizes,
// while boss levels show a health bar instead, and WhenEnabled chooses between them each time the
// panel opens. The Update calls push new values in, and LateUpdate moves the boss's slider to the
// stored fraction. An army count is animated only if it differs from the number last shown and the
// battle is in progress.
void ShowCount(int size, int& shown, Text& label, Animator& animator) {
  label.text = std::to_string(size);
  if (std::exchange(shown, size) != size && MasterManager::BattleManager().BattleInProgress()) animator.Play("Death");
}

}  // namespace

void UI_HUD::Start() {
  PanelManager::SubscribePreEnable(PanelID::HUD, Bind(*this, &UI_HUD::WhenEnabled));
  // Fills the display at once, without waiting for the next time the panel is enabled.
  WhenEnabled();
}

void UI_HUD::WhenEnabled() {
  currentLevel_ = FightArea::instance->CurrentLevel();
  // Storing the sizes before UpdateUnitNumbers makes them count as already shown, so opening the
  // panel plays no "Death" animation.
  playerArmyCount_ = MasterManager::BattleManager().PlayerArmySize();
  enemyArmyCount_ = MasterManager::BattleManager().EnemyArmySize();
  UpdateCoins();
  UpdateUnitNumbers();
  // Level indices start at 0, so index 4 reads as level 5.
  levelTitle->SetSubstituteStrings({currentLevel_->levelIndex + 1});
  if (currentLevel_->hasBoss) {
    EnableBossInfo();
  } else {
    bossInfoGO->SetActive(false);
  }
}

void UI_HUD::Update() {
  if (PanelManager::BackPressedOn(PanelID::HUD)) Pause();
}

void UI_HUD::Pause() { PanelManager::SwitchToScreen(PanelID::HUD, PanelID::Pause); }

// The level is null until WhenEnabled has run, and updates that come earlier are ignored.
bool UI_HUD::ShowsCounters() const { return currentLevel_ && !currentLevel_->hasBoss; }

void UI_HUD::UpdateCoins() {
  if (!ShowsCounters()) return;
  coinsGO->SetActive(true);
  coins->text = std::to_string(MasterManager::InventoryManager().GetRewardsThisRound(Currency::Coins));
  coinsAnim->Play("Pulse");
}

void UI_HUD::UpdateUnitNumbers() {
  if (!ShowsCounters()) return;
  unitCountGO->SetActive(true);
  const BattleManager& battle = MasterManager::BattleManager();
  ShowCount(battle.PlayerArmySize(), playerArmyCount_, *playerCount, *playerArmyCountAnim);
  ShowCount(battle.EnemyArmySize(), enemyArmyCount_, *enemyCount, *enemyArmyCountAnim);
}

void UI_HUD::EnableBossInfo() {
  coinsGO->SetActive(false);
  unitCountGO->SetActive(false);
  bossInfoGO->SetActive(true);
  bossName->SetNewLocID(currentLevel_->bossName);

  // Read from the field, since the panel also opens in mid-fight, after a pause.
  std::vector<Ref<AnimalPrefabContainer>> bosses;
  float amount = 0, total = 0;
  for (const auto& living : MasterManager::BattleManager().Side(false)) {
    const auto& group = living->prefabContainer;
    // The loop goes over single figures, so a group turns up once for each of its living members.
    // Remembering the group keeps its health from being added twice.
    if (!group->isBoss || ArrayContains(bosses, group)) continue;
    bosses.push_back(group);
    for (const auto& figure : group->GetAnimals()) {
      // A figure below zero adds nothing, but its maximum still counts: 40 and -5 out of 100 each
      // give 40 of 200.
      amount += std::max(figure->health, 0.f);
      total += figure->maxHealth;
    }
  }
  ShowBossHealth(amount, total);
  // A trigger left over from an earlier boss's end would send the new bar straight out again.
  bossHealthAnimator->ResetTrigger("Exit");
  bossHealthAnimator->Play(kBossIntroState);
}

void UI_HUD::UpdateBossHealth(float amount, float total) {
  ShowBossHealth(amount, total);
  bossHealthAnimator->SetTrigger(amount <= 0 ? "Exit" : "Damage");
}

void UI_HUD::ShowBossHealth(float amount, float total) {
  // A total of 0 gives an empty bar and avoids the division. The text rounds up, so 0.4 health
  // left reads as 1, not 0.
  currentBossHealthVal_ = total > 0 ? amount / total : 0;
  if (bossHealth) bossHealth->text = fmt::format("{}/{}", CeilToInt(std::max(amount, 0.f)), CeilToInt(total));
}

void UI_HUD::LateUpdate() {
  if (!bossInfoGO->ActiveSelf()) return;
  // The bar fills up while it comes in.
  const bool arriving = bossHealthAnimator->CurrentState() == kBossIntroState;
  bossHealthSlider->SetValue(currentBossHealthVal_ *
                             (arriving ? ease::Out(Clamp01(bossHealthAnimator->Progress())) : 1));
}

void UI_HUD::PlayMilestoneAnimation(int milestone) {
  // Numbers outside the list are ignored; with three milestones, 0 to 2 are valid.
  if (milestone >= 0 && milestone < std::ssize(milestoneAnimators)) {
    milestoneAnimators[milestone]->SetBool("Active", true);
  }
}

void UI_HUD::ResetMilestones() {
  for (const auto& milestone : milestoneAnimators) milestone->SetBool("Active", false);
}

}  // namespace game
