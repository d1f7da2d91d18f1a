// The summary of every card gained from the packs and the last chest.
#include "game/screens/rewards/ui_total_cards.h"

#include "engine/canvas/scroll_view.h"
#include "game/core/master_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/screens/collection/ui_animal_tile_collection.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"

namespace game {

// Shows the cards of the rewards history in a pool of tiles that is refilled each time the panel
// is about to open. Return clears the history, so these cards don't come back in a later summary.
void UI_TotalCards::Start() {
  PanelManager::SubscribePreEnable(PanelID::TotalPacks, Bind(*this, &UI_TotalCards::WhenEnabled));
  WhenEnabled();
}

void UI_TotalCards::WhenEnabled() {
  const auto& rewards = MasterManager::RewardsManager();
  const std::vector<CreditedCard> gained = rewards.GetCardHistory();
  const int count = static_cast<int>(gained.size());
  // The pool only grows: 8 cards make 8 tiles, and a later summary of 3 reuses the first three and
  // hides the other five.
  while (std::ssize(cards_) < std::max(startingPrefabCount, count)) {
    cards_.push_back(Instantiate(animalCardPrefab, animalParentTransform).Get<UI_AnimalTileCollection>());
  }
  for (int i = 0; i < std::ssize(cards_); ++i) {
    cards_[i]->Owner().SetActive(i < count);
    if (i < count) cards_[i]->Initialise(gained[i].animal, 0, gained[i].rank);
  }
  cardsGainedText->SetSubstituteStrings({count});
  // Scrolls back to the top, since the list is kept between openings. The tiles' parent must
  // therefore stand inside a ScrollView.
  animalParentTransform->GetInParents<ScrollView>()->SetVerticalNormalisedPosition(1);
}

void UI_TotalCards::Return() {
  MasterManager::RewardsManager().ClearHistory();
  PanelManager::DisablePanel(PanelID::TotalPacks);
}

}  // namespace game
