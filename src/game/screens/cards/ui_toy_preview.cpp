// Shows off each unit kind that a merge has just brought to a rank never reached before.
#include "game/screens/cards/ui_toy_preview.h"

#include "game/battle/catalogue/animals_container.h"
#include "game/core/master_manager.h"
#include "game/screens/collection/rarity_style.h"
#include "game/screens/collection/toy_turntable.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/widgets/stars_container.h"

namespace game {

// Keeps a list of units with their ranks and shows one at a time on the turntable.
// AddAnimalToPreview appends to the list, shows the first entry if the turntable is empty, and
// brings up the arrows from two entries on. The arrows step through the list, and BackButton
// closes the panel, hides the toy and clears the list, so that the next batch starts afresh.
void UI_ToyPreview::AddAnimalToPreview(int animalID, int animalRank) {
  entries_.push_back({animalID, animalRank});
  if (!turntable->HasModel()) ShowAnimalPreview(0);
  leftArrowButton->SetActive(entries_.size() > 1);
  rightArrowButton->SetActive(entries_.size() > 1);
}

void UI_ToyPreview::ShowAnimalPreview(int index) {
  if (entries_.empty()) return;
  const int count = static_cast<int>(entries_.size());
  // Adding `count` keeps a step below 0 from giving a negative remainder: with 3 entries, -1
  // becomes 2 and 3 becomes 0.
  index = (index + count) % count;
  const auto [id, rank] = entries_[index];
  // If the turntable can't show the toy, the index and the labels stay as they were.
  if (!turntable->Show(id, rank)) return;
  animalIndexBeingShown_ = index;
  const AnimalUnit& unit = *MasterManager::AnimalsContainer().GetAnimalUnit(id);
  nameText->SetNewLocID(unit.animalName);
  rarityText->SetNewLocID(RarityName(unit.rarity));
  rarityText->SetTextColour(RarityColour(unit.rarity));
  stars->UpdateStars(rank);
}

void UI_ToyPreview::TwistToyPreview(Vec2 inputDiff) { turntable->Twist(inputDiff.x); }
void UI_ToyPreview::LeftArrow() { ShowAnimalPreview(animalIndexBeingShown_ + 1); }
void UI_ToyPreview::RightArrow() { ShowAnimalPreview(animalIndexBeingShown_ - 1); }

void UI_ToyPreview::BackButton() {
  PanelManager::DisablePanel(PanelID::ToyPreview);
  turntable->Hide();
  entries_.clear();
}

}  // namespace game
