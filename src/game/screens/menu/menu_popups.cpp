// The contents of the popups that the main menu and the settings open.
#include "game/screens/menu/menu_popups.h"

#include "engine/canvas/text.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/online/remote/remote_settings_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/ui/localisation/ui_loc_label_base.h"

namespace game {

// Fills in three popups from the rewards manager and the remote settings as they open. The chest
// countdown asks the manager for the time left on opening, on regained focus and when UpdateTimer
// is called from outside; between those, Update takes the frames' time off its own copy.
void ChestPopupTimerHandler::OnCreate() {
  if (instance) {
    Destroy();
  } else {
    instance = this;
  }
}

void ChestPopupTimerHandler::WhenOpened() {
  if (headerLabel->LocID() == LocIDs::Epic_Chest) type_ = ChestTypes::EpicChest;
  if (headerLabel->LocID() == LocIDs::Basic_Chest) type_ = ChestTypes::BasicChest;
  UpdateTimer();
  // Only the epic chest's ad button is given a text with hours to fill in.
  if (type_ != ChestTypes::EpicChest) return;
  // A setting of 3 gives -3 and "s"; a setting of 1 gives -1 and no "s".
  const int hours = -MasterManager::RewardsManager().adWatchHoursValue;
  adWatchButton->SetSubstituteStrings({hours, hours < -1 ? "s" : ""});
}

void ChestPopupTimerHandler::UpdateTimer() {
  if (!MasterManager::Instance() || !MasterManager::Instance()->rewardsManager) return;
  time_ = MasterManager::RewardsManager().GetTimeRemaining(type_);
  ShowTime();
}

void ChestPopupTimerHandler::Update() {
  time_ = std::max(0.0, time_ - Time::Delta());
  // The text is rewritten only when the whole second changes, not each frame.
  if (ToInt(time_) != lastSecond_) ShowTime();
}

void ChestPopupTimerHandler::OnApplicationFocus(bool focused) {
  if (focused) UpdateTimer();
}

void ChestPopupTimerHandler::ShowTime() {
  lastSecond_ = ToInt(time_);
  text->text = Global::TimeFormattedString(static_cast<float>(lastSecond_));
}

void UI_ErrorCompensation::WhenEnabled() {
  const RewardsManager& rewards = MasterManager::RewardsManager();
  coinsAmount->text = fmt::format("x{}", rewards.GetCompensationCoinsGiven());
  gemsAmount->text = fmt::format("x{}", rewards.GetCompensationChestsGiven());
}

void UI_PopupWhatsNew::OnPopupEnabled() {
  const int version = RemoteSettingsManager::GetInt("WhatsNewVersion");
  // Version 2 shows the third page; a number outside the list hides them all.
  for (int i = 0; i < std::ssize(whatsNewVersions); ++i) whatsNewVersions[i]->SetActive(i == version);
}

}  // namespace game
