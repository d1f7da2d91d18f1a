// The challenges tab, and the button that stands in for it while it is locked.
#include "game/screens/challenges/ui_challenge_screen.h"

#include "engine/canvas/button.h"
#include "game/core/master_manager.h"
#include "game/progression/challenges/challenges_container.h"
#include "game/screens/challenges/challenge_tile.h"
#include "game/screens/menu/ui_nav.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/notifier.h"

namespace game {

void UI_ChallengeScreen::Start() {
  PanelManager::SubscribePreEnable(PanelID::Challenges, Bind(*this, &UI_ChallengeScreen::WhenEnabled));
  WhenEnabled();
}

void UI_ChallengeScreen::OnApplicationFocus(bool focused) {
  if (focused && IsRunning()) WhenEnabled();
}

void UI_ChallengeScreen::WhenEnabled() {
  if (tiles_.empty()) Setup();
  MasterManager::UIManager().nav->PressNavIcon(UI_Nav::NavIndexes::Challenges, true);
  for (const auto& tile : tiles_) tile->Refresh();
  Notifier::UpdateNotifiers();
}

void UI_ChallengeScreen::Setup() {
  // Taken by reference because SetUp keeps the address; a copy would leave the tile pointing at a
  // dead local. The challenges must therefore stay where they are while the tiles exist.
  for (ChallengeInfo& challenge : MasterManager::ChallengesContainer().challengeInfos) {
    const auto& tile = tiles_.emplace_back(Instantiate(tileTemplate, tilesParent).Get<ChallengeTile>());
    tile->buttonComponent->Owner().name = EnumName(challenge.challenge);
    tile->SetUp(challenge);
  }
}

void UI_ChallengesLocked::OnClick() {
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::LockedChallenge,
                                    .titleLocID = LocIDs::Confirm_Yes,
                                    .bodyLocID = LocIDs::Popup_UnlockChallenges},
                                   true);
}

}  // namespace game
