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
  RewardsManager& rewards = MasterManager::RewardsManager();
  // The menu brings the chest up to date as it is shown, which may come after this.
  rewards.UpdateIdleChest();
  previousMinute_ = CurrentMinute();
  coinsRate->SetSubstituteStrings({rewards.CurrentIdleCoinRate()});
  gemsRate->SetSubstituteStrings({rewards.CurrentIdleGemRate()});
  hasOpenedAtMaxCapacity_ = rewards.IdleChestAtCapacity();
  threeTimesRewardButton->SetActive(hasOpenedAtMaxCapacity_);
  if (closeButton) closeButton->SetActive(true);
  hasSeenVideoAd_ = false;
  ShowAmounts();
}

// Each frame, from what a claim would pay: the chest also fills and empties while this is queued or shown.
void UI_IdleRewards::ShowAmounts() {
  const auto [coins, gems] = MasterManager::RewardsManager().IdleChestPayout(hasSeenVideoAd_);
  for (const auto& [label, amount] : {std::pair{coinsAmount, coins}, std::pair{gemsAmount, gems}}) {
    if (std::string text = std::to_string(amount); label->text != text) label->text = std::move(text);
  }
}

void UI_IdleRewards::Update() {
  RewardsManager& rewards = MasterManager::RewardsManager();
  // Filling the view again would forget a tripling that has been earned.
  if (std::exchange(previousMinute_, CurrentMinute()) != CurrentMinute() &&
      !(rewards.IdleChestAtCapacity() && hasOpenedAtMaxCapacity_)) {
    rewards.UpdateIdleChest();
    WhenEnabled();
  }
  ShowAmounts();
}

void UI_IdleRewards::TripleRewards() {
  AdManager::ShowRewarded("idle_triple_rewards", Bind(*this, &UI_IdleRewards::OnTripleAdWatched));
}

void UI_IdleRewards::OnTripleAdWatched() {
  threeTimesRewardButton->SetActive(false);
  if (closeButton) closeButton->SetActive(false);
  hasSeenVideoAd_ = true;
  ShowAmounts();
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
