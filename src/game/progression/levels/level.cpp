// One battle: its enemy army, grid, rewards, boss and unlock.
#include "game/progression/levels/level.h"

#include "game/online/remote/ab_testing_manager.h"

namespace game {

int Level::ActualBaseCoinReward() const {
  return ToInt(static_cast<float>(baseCoinReward) * ABTestingManager::BattleCoinRewardMultiplier());
}

}  // namespace game
