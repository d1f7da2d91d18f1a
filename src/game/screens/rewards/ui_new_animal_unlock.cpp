// The announcement of a newly unlocked unit kind.
#include "game/screens/rewards/ui_new_animal_unlock.h"

#include "engine/canvas/image.h"
#include "game/battle/catalogue/animal_unit.h"
#include "game/battle/catalogue/portraits.h"
#include "game/core/master_manager.h"
#include "game/screens/collection/rarity_style.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"

namespace game {

// Fills the announcement with one unit's details, plays its reveal sound and, on closing, leads on
// to the next tutorial step. Initialise lights the backing for the unit's rarity, and the disable
// callback registered here puts all the backings out, ready for the next unit.
void UI_NewAnimalUnlock::Start() {
  PanelManager::SubscribeOnDisable(PanelID::NewAnimalUnlock, Bind(*this, &UI_NewAnimalUnlock::WhenDisabled));
}

void UI_NewAnimalUnlock::Update() {
  // A back press goes through ClosePanel like the button does, so the tutorial checks there aren't
  // skipped.
  if (PanelManager::BackPressedOn(PanelID::NewAnimalUnlock)) ClosePanel();
}

void UI_NewAnimalUnlock::WhenDisabled() {
  for (const auto& backing : rarityBacking.values) backing->SetActive(false);
}

// Keeps a pointer to the unit, not a copy, so the unit must outlive its use by PlayNewCardSound.
void UI_NewAnimalUnlock::Initialise(const AnimalUnit& newAnimal) {
  currentAnimal_ = &newAnimal;
  animalName->SetNewLocID(newAnimal.animalName);
  animalDescription->SetNewLocID(newAnimal.animalDescription);
  animalPortrait->texture = UnitPortrait(newAnimal);
  rarityBacking[newAnimal.rarity]->SetActive(true);
  rarityText->SetNewLocID(RarityName(newAnimal.rarity));
}

// Stays silent until Initialise has supplied a unit.
void UI_NewAnimalUnlock::PlayNewCardSound() const {
  if (currentAnimal_) PlayCardRevealSound(currentAnimal_->rarity);
}

void UI_NewAnimalUnlock::ClosePanel() {
  PanelManager::DisablePanel(PanelID::NewAnimalUnlock);
  UI_BattlefieldSetUp& setUp = *MasterManager::UIManager().battleFieldSetup;
  if (!setUp.SeenBuyingFTUE()) PanelManager::EnablePanel(PanelID::FutureChallenges);
  setUp.CheckIfShouldPlayMergeFTUE();
}

}  // namespace game
