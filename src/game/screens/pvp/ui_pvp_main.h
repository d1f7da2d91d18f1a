// The list of players whose armies can be fought.
#pragma once

#include <string>
#include <vector>

#include "game/online/pvp/pvp_manager.h"
#include "game/prelude.h"

namespace game {

enum class LocIDs;
class UILocLabelBase;

class PvpPlayerTile : public Component {
 public:
  Ref<Text> displayNameText, rankText;
  Ref<SceneObject> builtInMark, ownMark, fightMark;

  void Initialise(int index, const PvpPlayerData& player);
  void OnClick() const;

 private:
  int index_ = 0;
  bool own_ = false;
};

class UI_PvpMain : public Component {
 public:
  Ref<SceneObject> playersParent;
  // Builds a row that carries a PvpPlayerTile.
  Template playerTileTemplate;
  Ref<UILocLabelBase> statusText, problemText;
  // Shown while the first list loads, and after a failed refresh.
  Ref<SceneObject> spinner, problem;

  void WhenEnabled();
  // Rebuilds the rows from the manager's challengers.
  void UpdateChallengers();
  // Whether the list is open and not on its way out.
  bool IsShowing() const;

  void Refresh();
  void Publish() const;
  void Back() const;

  void Start() override;

 private:
  void OnUploadFinished(bool success);
  void OnChallengeFailed(PvpManager::RefreshOutcome why);

  std::vector<Ref<PvpPlayerTile>> playerTiles_;
};

void BuildPvpMainPanel(SceneObject& parent);

}  // namespace game
