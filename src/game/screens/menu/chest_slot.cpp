// One of the main menu's two chest slots.
#include "game/screens/menu/chest_slot.h"

#include "engine/canvas/text.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "game/ui/panels/panel_manager.h"

namespace game {

void ChestSlot::Refresh() {
  const int held = MasterManager::InventoryManager().GetAmountOfChests(type_);
  empty->SetActive(held == 0);
  amountBadge->SetActive(held > 0);
  if (held == 0) {
    timing_ = false;
    filling->SetActive(false);
    full->SetActive(false);
    return;
  }
  if (PanelManager::IsPanelEnabled(PanelID::MainMenu)) {
    Audio::Play(type_ == ChestTypes::BasicChest ? SoundName("UI_BasicChest") : SoundName("UI_EpicChest"));
  }
  amountText->text = std::to_string(held);
  ShowTime();
}

void ChestSlot::CountDown() {
  if (!timing_ || !chest->ActiveSelf()) return;
  if (chestVIP) chestVIP->SetActive(true);
  ShowTime();
}

// Asks for the time each frame, so that the slot never disagrees with what a tap on it does.
void ChestSlot::ShowTime() {
  const int secondsLeft = MasterManager::RewardsManager().GetTimeRemaining(type_);
  timeText->text = Global::TimeFormattedString(static_cast<float>(secondsLeft));
  timing_ = secondsLeft > 0;
  filling->SetActive(timing_);
  full->SetActive(!timing_);
}

}  // namespace game
