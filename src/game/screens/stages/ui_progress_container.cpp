// The strip that shows the current stage's levels as numbered nodes.
#include "game/screens/stages/ui_progress_container.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/progression/areas/area_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/ui/global_icons.h"

namespace game {
namespace {

// The boss, else the first chest that the level pays, else its last currency. Empty for none.
std::string IconOf(const Level& level) {
  const GlobalIcons& icons = Global::globalIcons();
  // Tested before advertiseRewards, so a boss is announced even on a level that keeps its rewards
  // quiet.
  if (level.hasBoss) return icons.bossSprite;
  if (!level.advertiseRewards) return {};
  for (const ChestTypes chest : EnumValues<ChestTypes>()) {
    if (level.chestRewards[chest] != 0) return icons.chestIcons[chest];
  }
  std::string icon;
  // Unlike the chest loop, this one runs to the end, so a later currency in the enum's order
  // replaces an earlier one.
  for (const Currency currency : EnumValues<Currency>()) {
    if (level.currencyRewards[currency] != 0) icon = icons.currencyIcons[currency];
  }
  return icon;
}

const std::string& AreaIconOf(const Level& level) {
  return MasterManager::AreaManager().GetAreaIcon(level.environmentArea, level.paletteIndex);
}

}  // namespace

// Switches on exactly one of the five containers. Ahead of the player, a boss outranks a reward,
// and a reward outranks the lock: index 12 with the player at 10, a boss and a reward shows only
// the boss.
void UI_ProgressNode::Initialise(int index, int current, bool boss, bool reward) {
  const bool ahead = index > current;
  completeContainer->SetActive(index < current);
  currentContainer->SetActive(index == current);
  bossContainer->SetActive(ahead && boss);
  rewardContainer->SetActive(ahead && !boss && reward);
  lockedContainer->SetActive(ahead && !boss && !reward);
  // Relies on the sprite that SetNotifier stored earlier. Nodes already passed lose their icon.
  notifier->SetActive(index >= current && !notifierIcon->sprite.empty());
  textObejct->text = std::to_string(index + 1);
  textObejct->colour = ahead ? lockedTextColour : normalTextColour;
}

void UI_ProgressNode::SetNotifier(const std::string& sprite) {
  notifierIcon->sprite = sprite;
  notifier->SetActive(!sprite.empty());
}

void UI_ProgressContainer::Initialise() {
  const LevelManager& levels = MasterManager::LevelManager();
  // Kept as the mark of which stage the nodes show; UpdateNodes compares against it.
  indexes_ = levels.GetCurrentLevelIndexes();
  currentEnvIcon->sprite = AreaIconOf(levels.GetCurrentCampaignLevel());
  const Level* next = levels.GetFirstLevelInNextContainer();
  // There is no next level container after the last one, so its icon is hidden instead of filled.
  nextEnvIcon->Owner().SetActive(next != nullptr);
  if (next) nextEnvIcon->sprite = AreaIconOf(*next);

  // Nodes are added but never destroyed. After a stage of ten levels, one of eight reuses the
  // first eight nodes and hides the other two.
  while (nodes_.size() < indexes_.size()) {
    nodes_.push_back(Instantiate(nodeTemplate, nodeParent).Get<UI_ProgressNode>());
  }
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    nodes_[i]->Owner().SetActive(i < indexes_.size());
    if (i < indexes_.size()) nodes_[i]->SetNotifier(IconOf(*levels.GetLevelAtIndex(indexes_[i])));
  }
}

void UI_ProgressContainer::UpdateNodes(bool force) {
  const LevelManager& levels = MasterManager::LevelManager();
  // Must precede the loop, which needs a node for each index and the notifier icons in place.
  if (force || indexes_ != levels.GetCurrentLevelIndexes()) Initialise();
  // Counts over the indexes, since there may be more nodes than levels.
  for (std::size_t i = 0; i < indexes_.size(); ++i) {
    const Level& level = *levels.GetLevelAtIndex(indexes_[i]);
    nodes_[i]->Initialise(indexes_[i], levels.GetCurrentCampaignLevel().levelIndex, level.hasBoss,
                          level.advertiseRewards);
  }
}

}  // namespace game
