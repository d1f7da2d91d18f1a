// The content of the popup that hands a VIP the day's coins and gems.
#include "game/screens/store/ui_vip_rewards.h"

#include "engine/canvas/text.h"
#include "game/core/master_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/store/store_info.h"
#include "game/ui/popups/popup.h"

namespace game {

void UI_VIPRewards::Start() {
  coinsAmount->text = fmt::format("x{}", MasterManager::StoreInfo().coinsForVIP);
  gemsAmount->text = fmt::format("x{}", MasterManager::StoreInfo().gemsForVIP);
}

void UI_VIPRewards::WhenEnabled() {
  if (popup && !MasterManager::RewardsManager().TimeToGetPremiumRewards()) popup->DefaultCancelled();
}

}  // namespace game
