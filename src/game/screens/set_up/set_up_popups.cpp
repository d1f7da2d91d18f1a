// Filling the stable and sell popups.
#include "game/screens/set_up/set_up_popups.h"

#include "engine/canvas/text.h"
#include "game/art/sound_names.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/figures/animal_prefab_container.h"
#include "game/battle/input/input_manager.h"
#include "game/core/master_manager.h"
#include "game/progression/store/store_info.h"
#include "game/screens/set_up/ui_animal_tile.h"
#include "game/screens/set_up/ui_battlefield_set_up.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"

namespace game {

// Fills the two popups from current game state as they open: the stable's price and sizes, or the
// unit being sold and its value. Closing the stable popup passes the new size on to the set-up
// screen.
void UI_PopupExpandStable::WhenEnabled() {
  const StoreInfo& store = MasterManager::StoreInfo();
  const int capacity = UI_BattlefieldSetUp::StableCapacity();
  stableExpandCostText->text = std::to_string(store.GetStableExpandCost());
  // Gives the size before and after: 20 slots with 5 more read as 20 and 25. The sum stops at the
  // type's limit instead of overflowing.
  stableExpandSlotsGivenText->SetSubstituteStrings({capacity, SaturatingAdd(capacity, store.GetStableSlotsGiven())});
}

void UI_PopupExpandStable::ClosePopup() {
  UI_BattlefieldSetUp& setUp = *MasterManager::UIManager().battleFieldSetup;
  setUp.UpdateStableSize();
  // A card from the wheel can open this popup with no set-up behind it.
  if (PanelManager::IsPanelEnabled(PanelID::BattlefieldSetUp)) setUp.ShowHideBarracks();
}

void UI_PopupSellConfirmation::WhenEnabled() {
  const auto unit = MasterManager::InputManager().SellingAnimal();
  // With no unit being sold, the popup keeps its contents and no sound plays.
  if (!unit) return;
  animalTile->Initialise(unit->ID(), unit->Rank(), unit->ArmyID());
  // The cost label is optional, so a popup laid out without one still shows the unit.
  if (costText) {
    costText->SetSubstituteStrings(
        {MasterManager::AnimalsContainer().GetSellValue(unit->ID(), unit->Rank()).value().amount});
  }
  Audio::Play("SFX_FriendlyDeath");
}

}  // namespace game
