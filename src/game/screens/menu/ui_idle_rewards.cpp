// Shows what the idle chest holds and pays it out.
#include "game/screens/menu/ui_idle_rewards.h"

#include "engine/base/clock.h"
#include "engine/canvas/text.h"
#include "game/core/master_manager.h"
#include "game/online/ads/ad_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/screens/menu/ui_main_menu_screen.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/ui_currency_panel.h"

namespace game {

int CurrentMinute() {
  return static_cast<int>(std::chrono::floor<std::chrono::minutes>(Clock::Now()).time_since_epoch().count());
}

void UI_IdleRewards::Start() {
  PanelManager::SubscribePreEnable(PanelID::IdleRewards, Bind(*this, &UI_IdleRewards::WhenEnabled));
  WhenEnabled();
}

void UI_IdleRewards::WhenEnabled() {
  const RewardsManager& rewards = MasterManager::RewardsManager();
  previousMinute_ = CurrentMinute();
  coinsRate->SetSubstituteStrings({rewards.CurrentIdleCoinRate()});
  gemsRate->SetSubstituteStrings({rewards.CurrentIdleGemRate()});
  coinsAmount->text = std::to_string(rewards.CurrentIdleCoinCoffiers());
  gemsAmount->text = std::to_string(rewards.CurrentIdleGemCoffiers());
  hasOpenedAtMaxCapacity_ = rewards.IdleChestAtCapacity();
  threeTimesRewardButton->SetActive(hasOpenedAtMaxCapacity_);
  if (closeButton) closeButton->SetActive(true);
  hasSeenVideoAd_ = false;
}

void UI_IdleRewards::Update() {
  if (std::exchange(previousMinute_, CurrentMinute()) == CurrentMinute()) return;
  RewardsManager& rewards = MasterManager::RewardsManager();
  // Filling the view again would forget a tripling that has been earned.
  if (rewards.IdleChestAtCapacity() && hasOpenedAtMaxCapacity_) return;
  rewards.UpdateIdleChest();
  WhenEnabled();
}

void UI_IdleRewards::TripleRewards() {
  AdManager::ShowRewarded("idle_triple_rewards", Bind(*this, &UI_IdleRewards::OnTripleAdWatched));
}

void UI_IdleRewards::OnTripleAdWatched() {
  const RewardsManager& rewards = MasterManager::RewardsManager();
  threeTimesRewardButton->SetActive(false);
  if (closeButton) closeButton->SetActive(false);
  hasSeenVideoAd_ = true;
  coinsAmount->text = std::to_string(SaturatingMultiply(3, rewards.CurrentIdleCoinCoffiers()));
  gemsAmount->text = std::to_string(rewards.CurrentIdleGemCoffiers());
}

void UI_IdleRewards::ClaimRewardsHeadless() {
  MasterManager::RewardsManager().ClaimIdleChest(std::exchange(hasSeenVideoAd_, false));
  MasterManager::UIManager().currencyPanel->UpdateCurrencyOnScreen();
  MasterManager::UIManager().mainMenuScreen->UpdateIdle();
  hasOpenedAtMaxCapacity_ = false;
}

void UI_IdleRewards::ClaimRewards() {
  ClaimRewardsHeadless();
  PanelManager::DisablePanel(PanelID::IdleRewards);
}

void UI_IdleRewards::OnDisable() {
  if (hasSeenVideoAd_ && !MasterManager::Quitting()) ClaimRewardsHeadless();
}

}  // namespace game
