// The carousel of campaign stages, from which the next battle is started.
#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

class ScrollSnap;
class StageSelectTile;
struct LevelContainer;

class UI_StageSelect : public Component {
 public:
  // Its root carries a StageSelectTile.
  Template tileTemplate;
  Ref<SceneObject> tileParent;
  Ref<ScrollSnap> scrollController;
  Ref<Image> backgroundImage;

  void WhenEnabled();
  void Initialise();
  // Moves the cards on when the player has finished the current stage.
  void UpdateInfo();
  // Discards the cards, so that the next opening builds them anew.
  void ResetInfo();
  // By position in the carousel.
  void UpdateBackground(int position);
  // Empty when no card has that stage index.
  std::string GetBackground(int stageIndex, bool amongFuture) const;
  void ReturnToMenu();

  void Start() override;

 private:
  Ref<StageSelectTile> AddTile(const LevelContainer& stage);
  void MoveOnOneStage();
  int FirstStageIndex() const;
  void RefreshCarousel();

  // In the carousel's order.
  std::vector<Ref<StageSelectTile>> tilesHistory_;
  Ref<StageSelectTile> currentTile_;
  std::vector<Ref<StageSelectTile>> futureTiles_;
  bool initialised_ = false;
};

void BuildStageSelectPanel(SceneObject& parent);

}  // namespace game
