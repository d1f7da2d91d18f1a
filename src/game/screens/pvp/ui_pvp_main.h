// The list of players whose armies can be fought.
#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

class PvpPlayerTile;

class UI_PvpMain : public Component {
 public:
  Ref<SceneObject> playersParent;
  // Builds a row that carries a PvpPlayerTile.
  Template playerTileTemplate;

  void WhenEnabled();
  // Rebuilds the rows from the manager's challengers.
  void UpdateChallengers();
  // Whether the list is open and not on its way out.
  bool IsShowing() const;

  void Start() override;

 private:
  std::vector<Ref<PvpPlayerTile>> playerTiles_;
};

void BuildPvpMainPanel(SceneObject& parent);

}  // namespace game
