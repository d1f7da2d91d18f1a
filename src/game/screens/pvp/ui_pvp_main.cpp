// The list of players whose armies can be fought.
#include "game/screens/pvp/ui_pvp_main.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "game/battle/army/army_manager.h"
#include "game/core/master_manager.h"
#include "game/online/backend/play_fab_api.h"
#include "game/online/pvp/pvp_manager.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"

namespace game {
namespace {

// Shows the challengers held by PvpManager as rows, and turns a tap on a row into a challenge by
// its place in that list. Refresh asks the manager for players, and UpdateChallengers rebuilds the
// rows from what it holds. Finished uploads and failed challenges arrive as events and change the
// status line.
LocIDs ProblemText(PvpManager::RefreshOutcome outcome) {
  switch (outcome) {
    case PvpManager::RefreshOutcome::Succeeded:
      // Success has no text of its own and gets the last one, which UpdateChallengers keeps hidden
      // by switching `problem` off.
      break;
    case PvpManager::RefreshOutcome::Busy:
      return LocIDs::Pvp_Busy;
    case PvpManager::RefreshOutcome::Unavailable:
      return LocIDs::Pvp_Unavailable;
    case PvpManager::RefreshOutcome::Unusable:
      return LocIDs::Pvp_UnusableArmy;
    case PvpManager::RefreshOutcome::Full:
      return LocIDs::Pvp_Full;
  }
  return LocIDs::Pvp_NoArmy;
}

}  // namespace

// The index must be the player's place in CurrentChallengers, since OnClick hands it back to the
// manager.
void PvpPlayerTile::Initialise(int index, const PvpPlayerData& player) {
  index_ = index;
  own_ = player.PlayFabId == PlayFabAPI::Authentication::PlayFabUserId();
  Owner().name = fmt::format("Player{}", index);
  displayNameText->text = player.ShownName();
  rankText->text = std::to_string(player.Rank);
  builtInMark->SetActive(player.builtIn);
  // The player's own row shows where they stand, and offers no fight against themselves.
  ownMark->SetActive(own_);
  fightMark->SetActive(!own_);
  Owner().Get<Button>()->SetEnabled(!own_);
}

void PvpPlayerTile::OnClick() const {
  if (!own_) MasterManager::PvpManager().ChallengePlayer(index_);
}

void UI_PvpMain::Start() {
  MasterManager::PvpManager().onUploadFinished.Subscribe(this, &UI_PvpMain::OnUploadFinished);
  MasterManager::PvpManager().onChallengeFailed.Subscribe(this, &UI_PvpMain::OnChallengeFailed);
  PanelManager::SubscribePreEnable(PanelID::PvpMain, Bind(*this, &UI_PvpMain::WhenEnabled));
  // An opening before the subscription would go unreported, so the first one is handled here.
  WhenEnabled();
}

void UI_PvpMain::WhenEnabled() {
  statusText->SetNewLocID(LocIDs::Pvp_Intro);
  Refresh();
}

void UI_PvpMain::Refresh() {
  problem->SetActive(false);
  // The spinner shows just when there are no rows; otherwise the old list stays up during the
  // refresh.
  spinner->SetActive(playerTiles_.empty());
  MasterManager::PvpManager().RefreshChallengers();
}

void UI_PvpMain::UpdateChallengers() {
  // The member is emptied before the old rows go, so it holds no reference to a destroyed tile.
  for (const auto& tile : std::exchange(playerTiles_, {})) {
    tile->Owner().SetActive(false);
    tile->Owner().Destroy();
  }
  const PvpManager& manager = MasterManager::PvpManager();
  // Indices start at 0 and follow the manager's order, which keeps each row matched to its player.
  for (int index = 0; const auto& player : manager.CurrentChallengers()) {
    const auto tile = Instantiate(playerTileTemplate, playersParent).Get<PvpPlayerTile>();
    tile->Initialise(index++, *player);
    playerTiles_.push_back(tile);
  }

  using Outcome = PvpManager::RefreshOutcome;
  spinner->SetActive(false);
  problem->SetActive(manager.LastRefresh() != Outcome::Succeeded);
  problemText->SetNewLocID(ProblemText(manager.LastRefresh()));
}

bool UI_PvpMain::IsShowing() const { return PanelManager::IsPanelEnabled(PanelID::PvpMain); }

void UI_PvpMain::Publish() const {
  // Posting an empty field can never succeed, so say what would mend it rather than to try again.
  if (MasterManager::ArmyManager().CurrentFormation().empty()) return statusText->SetNewLocID(LocIDs::Pvp_PublishEmpty);
  MasterManager::PvpManager().UploadArmy();
}

void UI_PvpMain::Back() const { PanelManager::SwitchToScreen(PanelID::PvpMain, PanelID::MainMenu); }

void UI_PvpMain::OnUploadFinished(bool success) {
  statusText->SetNewLocID(success ? LocIDs::Pvp_Published : LocIDs::Pvp_PublishFailed);
  // Fetches the list again after success and failure alike. Refresh leaves the status line alone,
  // so the result stays readable, whereas WhenEnabled would put the intro back.
  Refresh();
}

void UI_PvpMain::OnChallengeFailed(PvpManager::RefreshOutcome why) { statusText->SetNewLocID(ProblemText(why)); }

}  // namespace game
