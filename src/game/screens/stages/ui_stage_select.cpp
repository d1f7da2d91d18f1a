// The carousel of campaign stages.
#include "game/screens/stages/ui_stage_select.h"

#include "engine/canvas/image.h"
#include "game/core/master_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/screens/stages/stage_select_tile.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/widgets/scroll_snap.h"

namespace game {
namespace {

// Hidden at once, so that the carousel does not count it for the rest of the frame.
void Discard(const Ref<StageSelectTile>& tile) {
  tile->Owner().SetActive(false);
  tile->Owner().Destroy();
}

}  // namespace

// Subscribes for later openings, and calls once directly to fill the carousel for this one.
void UI_StageSelect::Start() {
  PanelManager::SubscribePreEnable(PanelID::StageSelect, Bind(*this, &UI_StageSelect::WhenEnabled));
  WhenEnabled();
}

void UI_StageSelect::WhenEnabled() {
  if (initialised_) {
    UpdateInfo();
  } else {
    Initialise();
  }
}

Ref<StageSelectTile> UI_StageSelect::AddTile(const LevelContainer& stage) {
  const auto tile = Instantiate(tileTemplate, tileParent).Get<StageSelectTile>();
  tile->Setup(stage);
  return tile;
}

void UI_StageSelect::Initialise() {
  const LevelManager& levels = MasterManager::LevelManager();
  // Earlier stages, the current one, then later ones: the tiles are created under one parent in
  // the order in which the carousel lists them.
  for (const auto& stage : levels.LevelContainerHistory) tilesHistory_.push_back(AddTile(*stage));
  currentTile_ = AddTile(levels.GetCurrentCampaignLevelContainer());
  for (const auto& stage : levels.LevelContainerFuture) futureTiles_.push_back(AddTile(*stage));
  RefreshCarousel();
  initialised_ = true;
}

void UI_StageSelect::UpdateInfo() {
  // The tiles lag behind the LevelManager until this runs. With the tile at stage 4 and the player
  // at 5, the result is 1 and the tiles move along by one. Any other difference, a negative one
  // included, or a lack of later tiles, rebuilds them all.
  const int stagesWon = MasterManager::LevelManager().CurrentContainerIndex() - currentTile_->CurrentIndex();
  if (stagesWon == 1 && !futureTiles_.empty()) {
    MoveOnOneStage();
  } else if (stagesWon != 0) {
    ResetInfo();
    Initialise();
    // Initialise has just set up every tile and refreshed the carousel.
    return;
  }
  currentTile_->UpdateInfo();
  // Later stages count down the levels left until they open, so they change even within a stage;
  // completed ones do not.
  for (const auto& tile : futureTiles_) tile->UpdateInfo();
  RefreshCarousel();
}

void UI_StageSelect::MoveOnOneStage() {
  const LevelManager& levels = MasterManager::LevelManager();
  // The LevelManager has already moved on, so this turns the old current tile into a completed
  // one. The new current tile is updated by the caller.
  currentTile_->UpdateInfo();
  tilesHistory_.push_back(currentTile_);
  // Keeps no more completed tiles than the LevelManager keeps stages, dropping the oldest.
  if (tilesHistory_.size() > levels.LevelContainerHistory.size()) {
    Discard(tilesHistory_.front());
    tilesHistory_.erase(tilesHistory_.begin());
  }
  currentTile_ = futureTiles_.front();
  futureTiles_.erase(futureTiles_.begin());
  // One tile was taken from the front, so one is added at the end, unless the campaign has no
  // further stage to offer.
  if (futureTiles_.size() < levels.LevelContainerFuture.size()) {
    futureTiles_.push_back(AddTile(*levels.GetNewestCampaignLevelContainer()));
  }
}

void UI_StageSelect::ResetInfo() {
  initialised_ = false;
  // Initialise always makes a current tile, so without one there is nothing to discard.
  if (!currentTile_) return;
  // The members are emptied before the tiles are destroyed, so they never refer to a discarded
  // tile.
  std::ranges::for_each(std::exchange(tilesHistory_, {}), Discard);
  Discard(std::exchange(currentTile_, nullptr));
  std::ranges::for_each(std::exchange(futureTiles_, {}), Discard);
}

int UI_StageSelect::FirstStageIndex() const {
  return (tilesHistory_.empty() ? currentTile_ : tilesHistory_.front())->CurrentIndex();
}

void UI_StageSelect::RefreshCarousel() {
  // The carousel counts from its first tile, not from the first stage: if the oldest tile is stage
  // 3 and the current one is 5, the position is 2. UpdateBackground turns it back, 3 + 2 = 5.
  scrollController->Refresh(currentTile_->CurrentIndex() - FirstStageIndex(),
                            Bind(*this, &UI_StageSelect::UpdateBackground));
}

void UI_StageSelect::UpdateBackground(int position) {
  // The carousel may report a position while there are no tiles.
  if (!currentTile_) return;
  const int stageIndex = FirstStageIndex() + position;
  const int current = currentTile_->CurrentIndex();
  if (stageIndex == current) {
    backgroundImage->sprite = currentTile_->CurrentBackground();
  } else if (stageIndex > current ? !futureTiles_.empty() : stageIndex >= 0) {
    backgroundImage->sprite = GetBackground(stageIndex, stageIndex > current);
  }
}

std::string UI_StageSelect::GetBackground(int stageIndex, bool amongFuture) const {
  // Searches by stage index; a stage without a tile in the chosen list gives an empty name.
  for (const auto& tile : amongFuture ? futureTiles_ : tilesHistory_) {
    if (tile->CurrentIndex() == stageIndex) return tile->CurrentBackground();
  }
  return {};
}

void UI_StageSelect::ReturnToMenu() { PanelManager::SwitchToScreen(PanelID::StageSelect, PanelID::MainMenu); }

}  // namespace game
