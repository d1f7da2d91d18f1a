// The unit card: portrait, name, rarity, rank, and either the number owned or a locked look.
#include "game/screens/collection/ui_animal_tile_collection.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/art/sound_names.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/catalogue/portraits.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/screens/collection/ui_animal_info_panel.h"
#include "game/ui/global_icons.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/stars_container.h"

namespace game {

// Fills a card for one unit kind and answers its tap. Initialise sets the name, portrait and
// background, then hands the number owned to UpdateInfo, which can be called alone when just that
// number changes. The number also carries the lock: kLocked means locked, while 0 is an unlocked
// kind with none owned. Widgets are tested before use because a card may lack them.
void UI_AnimalTileCollection::Initialise(int id, int owned, int rank) {
  currentAnimal_ = MasterManager::AnimalsContainer().GetAnimalUnit(id);
  currentAnimalRank_ = rank;
  // An unknown id stops here with the earlier look unchanged, and OpenDetails then does nothing.
  if (!currentAnimal_) return;
  for (const auto& label : {nameText, nameLocked}) {
    if (label) label->SetNewLocID(currentAnimal_->animalName);
  }
  for (const auto& icon : {iconActive, iconLocked}) {
    if (icon) icon->texture = UnitPortrait(*currentAnimal_, rank);
  }
  if (background) background->sprite = Global::globalIcons().rarityCardBackgrounds[currentAnimal_->rarity];
  UpdateInfo(owned);
}

void UI_AnimalTileCollection::UpdateInfo(int owned) {
  // Stored first, because Locked() reads it in the lines below.
  amountOwned_ = owned;
  if (amount) amount->text = Locked() ? "" : std::to_string(owned);
  if (lockedContainer) lockedContainer->SetActive(Locked());
  UpdateStars();
}

void UI_AnimalTileCollection::UpdateStars() {
  if (stars) stars->UpdateStars(currentAnimalRank_);
}

void UI_AnimalTileCollection::OpenDetails() {
  if (!currentAnimal_) return;
  if (Locked()) {
    PopupInfo info{.popupID = PopupIDs::LockedAnimal,
                   .titleLocID = LocIDs::Confirm_Yes,
                   .bodyLocID = currentAnimal_->unlockDescription};
    // Only this text takes a number, one more than the stored level: 4 is shown as 5.
    if (info.bodyLocID == LocIDs::Animal_Unlock_Description_At_Level) {
      info.subStrings = {currentAnimal_->levelUnlockedAt + 1};
    }
    PopupManager::ShowOrEnqueuePopup(std::move(info), true);
  } else {
    PanelManager::EnablePanel(PanelID::CollectionDetails);
    // The details open at rank 1, whatever rank the card shows.
    MasterManager::UIManager().animalInfoPanel->Fill(currentAnimal_->id, 1);
  }
  Audio::Play("UI_In");
}

}  // namespace game
