// Lets a button be pressed only while a rewarded ad is ready.
#include "game/ui/widgets/rewarded_ad_handler.h"

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "game/online/ads/ad_manager.h"

namespace game {

void RewardedAdHandler::UpdateButton() {
  const bool available = AdManager::IsAnyRewardedAdAvailable();
  button->SetInteractable(available);
  if (buttonAnim) buttonAnim->SetBool("Inactive", !available);
  testTimer_ = 0;
}

void RewardedAdHandler::Update() {
  testTimer_ += Time::Delta();
  if (testTimer_ >= testFrequency) UpdateButton();
}

}  // namespace game
