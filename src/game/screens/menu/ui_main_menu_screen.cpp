// The home screen, and the checks that run each time it opens.
#include "game/screens/menu/ui_main_menu_screen.h"

#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/scene/input.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/async/coroutine_extensions.h"
#include "game/core/current_bundle_version.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/online/ads/ad_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/online/notifications/local_notification_manager.h"
#include "game/online/remote/remote_settings_manager.h"
#include "game/online/social/leaderboard_achievement_manager.h"
#include "game/progression/areas/area_manager.h"
#include "game/progression/areas/menu_diorama.h"
#include "game/progression/challenges/challenges_container.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/screens/menu/ui_idle_rewards.h"
#include "game/screens/menu/ui_nav.h"
#include "game/screens/rewards/ui_new_animal_unlock.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/panels/panel_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/fullscreen_blocker.h"
#include "game/ui/widgets/notifier.h"

namespace game {
namespace {

// Draws the home screen, decides what to announce when it opens, and keeps its countdowns running
// each frame. OnCreate loads what the player has already been shown, then Start subscribes to the
// menu panel's events and runs the first opening itself. WhenEnabled redraws and takes one of
// three ways: the chest tutorial, the full idle chest, or QueueDuePopups. The chests and the idle
// chest are brought up to date before that choice, which depends on them.
constexpr std::string_view kAskedForNotificationsKey = "Has_Been_Asked_For_Local_Notifs";
constexpr std::string_view kSeenSaleKey = "Sale_SeenVersion";
constexpr std::string_view kSeenVersionKey = "LastSeenVersionPopup";
constexpr float kAdNoticeDelay = 1;

// 0 or less when no sale is on.
double SaleSecondsLeft() {
  // With the switch off there is no sale, whatever its end date says.
  if (!RemoteSettingsManager::GetBool("SalePopupIsShown")) return 0;
  const DateTime end = RemoteSettingsManager::GetDateTime("SalePopupDateTimeEnd");
  // The end is taken to be in UTC. Once it has passed the result is negative, so callers test for
  // more than 0.
  return TotalSeconds(end - Clock::UtcNow());
}

// Empty, and so before every version, unless all its parts are numbers.
std::vector<int> VersionParts(std::string_view version) {
  std::vector<int> parts;
  for (const std::string& piece : Split(version, '.')) {
    const auto part = ParseInt(piece);
    if (!part) return {};
    parts.push_back(*part);
  }
  // Vectors compare part by part as numbers: "1.10.2" gives {1, 10, 2}, which comes after {1, 9,
  // 5}, where a comparison of the texts would put it before. A shorter version comes before a
  // longer one that starts with it, so {1, 2} is before {1, 2, 0}.
  return parts;
}

void AnnounceNewChallenge() {
  const ChallengeInfo* challenge = MasterManager::ChallengesContainer().GetNewlyUnlockedChallenge();
  if (!challenge) return;
  // The layout has a heading of its own, New_Challenge_Title; the description and the picture come
  // from the challenge.
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::NewChallenge,
                                    .titleLocID = challenge->newChallengeDescription,
                                    .bodyLocID = challenge->newChallengeDescription,
                                    .popupImage = challenge->challengePicture},
                                   true);
}

void AnnounceFullIdleChest() {
  // A callout or a mission may be opening the chest's own panel, which the popup would empty behind its back.
  if (PanelManager::IsPanelEnabled(PanelID::IdleRewards) || PanelManager::IsPanelPendingEnable(PanelID::IdleRewards))
    return;
  // The callback only closes the popup. The pay comes from ClaimRewardsHeadless, which the popup's
  // layout subscribes to the same button.
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::IdleRewards,
                                    .buttonTexts = {LocIDs::Collect},
                                    .buttonCallbacks = {PopupManager::CloseActivePopup}});
}

void OfferVIPReward() {
  if (!MasterManager::RewardsManager().TimeToGetPremiumRewards()) return;
  const auto claim = [] {
    RewardsManager& rewards = MasterManager::RewardsManager();
    // Asked again at the tap, because the popup can wait in the queue and the answer from when it
    // was queued may no longer hold.
    if (rewards.TimeToGetPremiumRewards()) rewards.CollectVIPRewards();
  };
  PopupManager::ShowOrEnqueuePopup(
      {.popupID = PopupIDs::VIPRewards, .buttonTexts = {LocIDs::Claim}, .buttonCallbacks = {claim}});
}

void OfferCompensation() {
  if (!MasterManager::RewardsManager().AwaitingErrorCompensation()) return;
  const auto claim = [] {
    MasterManager::RewardsManager().GiveErrorCompensation();
    // The compensation includes epic chests, so the slots are redrawn at once instead of at the
    // menu's next opening.
    MasterManager::UIManager().mainMenuScreen->UpdateChestUI();
  };
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::ErrorCompensation,
                                    .titleLocID = LocIDs::Compensation_Header,
                                    .bodyLocID = LocIDs::Compensation_Body,
                                    .buttonTexts = {LocIDs::Claim},
                                    .buttonCallbacks = {claim}});
}

void AskToQuit() {
  const auto quit = [] { World::Current().RequestQuit(); };
  // Texts and callbacks are matched by position: Yes quits, No closes the popup.
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::YesNo,
                                    .titleLocID = LocIDs::Quit,
                                    .bodyLocID = LocIDs::Exit_The_Game,
                                    .buttonTexts = {LocIDs::Confirm_Yes, LocIDs::Confirm_No},
                                    .buttonCallbacks = {quit, PopupManager::CloseActivePopup}},
                                   true);
}

}  // namespace

// Reads the saved flags once. From here on the checks go by the fields, so a field changed without
// its preference lasts only for this run.
void UI_MainMenuScreen::OnCreate() {
  seenChestFTUE_ = ExtendedPlayerPrefs::GetInt(kSeenChestTutorialKey) == 1;
  hasBeenAskedForLocalNotifs_ = ExtendedPlayerPrefs::GetInt(kAskedForNotificationsKey) == 1;
  lastSeenSaleVersion_ = ExtendedPlayerPrefs::GetInt(kSeenSaleKey);
  lastSeenVersionPopup_ = ExtendedPlayerPrefs::GetString(kSeenVersionKey);
}

void UI_MainMenuScreen::Start() {
  // Lets OnApplicationFocus through. A focus change that comes before this is ignored, since the
  // screen has not yet been filled for the first time.
  started_ = true;
  PanelManager::SubscribePreEnable(PanelID::MainMenu, Bind(*this, &UI_MainMenuScreen::WhenEnabled));
  PanelManager::SubscribePostEnable(PanelID::MainMenu, Bind(*this, &UI_MainMenuScreen::WhenFinishedEnabling));
  PanelManager::SubscribeOnDisable(PanelID::MainMenu, Bind(*this, &UI_MainMenuScreen::WhenDisabled));
  // Fills the screen now, without waiting for the panel's next pre-enable event.
  WhenEnabled();
  androidLeaderboardButton->SetActive(!LeaderboardAchievementManager::disableLeaderboards);
}

void UI_MainMenuScreen::OnApplicationFocus(bool focused) {
  // Time has passed while the game was in the background, so timers, sale and popups are all
  // checked again, but only if the menu is the panel being shown.
  if (focused && started_ && PanelManager::IsPanelEnabled(PanelID::MainMenu)) WhenEnabled();
}

void UI_MainMenuScreen::WhenEnabled() {
  RewardsManager& rewards = MasterManager::RewardsManager();
  MasterManager::UIManager().nav->PressNavIcon(UI_Nav::NavIndexes::Home);
  vipRewards->SetActive(false);
  begginnerPack->SetActive(ExtendedPlayerPrefs::GetInt("Store_FPP_Bought") == 0);
  // Exactly one of the two packs is on display: the premium one takes over when the other has been
  // bought.
  premiumPack->SetActive(!begginnerPack->ActiveSelf());
  Notifier::UpdateNotifiers();

  // Kept in a variable because the answer is needed twice, before the redraw and after it.
  const bool tutorialDue = ChestTutorialDue();
  if (tutorialDue) {
    AnalyticsManager::SendMilestoneEvent("mainGame", "chestOpen", AnalyticsManager::EventState::started);
    // Must come before UpdateChestUI, so that the slot the tutorial points to is drawn as ready
    // and a tap opens it.
    rewards.SkipChestTimer(ChestTypes::BasicChest);
  }
  saleButton->SetActive(SaleSecondsLeft() > 0);
  UpdateChestUI();
  // UpdateIdle and the capacity check below only read the chest, so it is brought up to date
  // first.
  rewards.UpdateIdleChest();
  UpdateIdle();
  SetSpinWheelActive(rewards.CanSpinWheel());

  // Only one of the three happens at an opening. Popups held back by the tutorial or a full chest
  // are not marked as seen, so they are considered again at a later one.
  if (tutorialDue) {
    StartChestTutorial();
  } else if (rewards.IdleChestAtCapacity()) {
    AnnounceFullIdleChest();
  } else {
    QueueDuePopups();
  }
}

void UI_MainMenuScreen::QueueDuePopups() {
  const int level = MasterManager::LevelManager().CurrentCampaignLevelIndex();
  const int saleVersion = RemoteSettingsManager::GetInt("SalePopupVersion");
  // Each sale version opens by itself once. With 2 stored and 3 in the remote settings the popup
  // opens and 3 is stored; with 3 stored, nothing happens until the setting reaches 4.
  if (lastSeenSaleVersion_ < saleVersion && level >= Global::SaleUnlockLevel && SaleSecondsLeft() > 0) {
    // Recorded and saved before the popup opens, so that closing the game while it is up does not
    // bring it back.
    lastSeenSaleVersion_ = saleVersion;
    ExtendedPlayerPrefs::SetInt(kSeenSaleKey, saleVersion);
    ExtendedPlayerPrefs::Save();
    OpenSalePopup();
  }
  AnnounceNewUnit();
  // The level must match exactly: a player who is already past it is not asked here.
  if (!hasBeenAskedForLocalNotifs_ && level == LocalNotificationManager::levelToAsk) {
    LocalNotificationManager::ShowLocalNotificationsPopup();
    ExtendedPlayerPrefs::SetInt(kAskedForNotificationsKey, 1);
    ExtendedPlayerPrefs::Save();
    hasBeenAskedForLocalNotifs_ = true;
  }
  if (!AdManager::HasSeenRateMe() && level == AdManager::rateMeLevel) AdManager::ShowRateMe();
  // The handle covers the delay: the menu may open again before the notice has been shown, and
  // without it a second one would be scheduled.
  if (!AdManager::HasSeenAdWarning() && level == AdManager::adWarningLevel && !adNotice_) {
    adNotice_ = CoroutineExtensions::DelayedCallback(*this, kAdNoticeDelay, AdManager::ShowAdWarning);
  }
  AnnounceNewChallenge();
  OfferVIPReward();
  OfferCompensation();
  if (NewVersionDue()) OpenNewVersionPopup();
}

void UI_MainMenuScreen::AnnounceNewUnit() {
  const AnimalUnit* unit =
      MasterManager::AnimalsContainer().FindAnimal(MasterManager::RewardsManager().ShowAnimalUnlock());
  // No unit is found when there is no unlock to show, and the panel then stays closed.
  if (!unit) return;
  PanelManager::EnablePanel(PanelID::NewAnimalUnlock);
  MasterManager::UIManager().newAnimalUnlock->Initialise(*unit);
}

void UI_MainMenuScreen::WhenFinishedEnabling() { MasterManager::AreaManager().ActivateDiorama(); }

void UI_MainMenuScreen::WhenDisabled() {
  // There may be no diorama at the moment the menu is left.
  if (MenuDiorama::activeInstance) MenuDiorama::activeInstance->DisableAudio();
}

void UI_MainMenuScreen::Update() {
  HandleBackKey();
  RewardsManager& rewards = MasterManager::RewardsManager();
  // The exchange stores the new minute and gives back the old one, so the frames within one minute
  // compare equal and the chest is updated once a minute. The start value of -1 makes the first
  // frame count as a change.
  if (std::exchange(previousMinute_, CurrentMinute()) != CurrentMinute()) rewards.UpdateIdleChest();
  basicChest.CountDown();
  epicChest.CountDown();
  // Stops when the chest is full. ClaimRewardsHeadless calls UpdateIdle after paying, which sets
  // the flag and starts this again.
  if (idleTiming_) UpdateIdle();
  UpdateSpinWheelCountdown();
  if (const double secondsLeft = SaleSecondsLeft(); secondsLeft > 0) {
    saleButtonTimer->SetSubstituteStrings({Global::LargeTimeFormattedString(static_cast<float>(ToInt(secondsLeft)))});
  }
}

void UI_MainMenuScreen::HandleBackKey() {
  // The key does nothing while the chest tutorial or the fullscreen blocker is up, so neither can
  // be left by it.
  if (!Input::KeyDown(Key::Back) || ftuePanel->ActiveSelf() || FullscreenBlocker::Enabled()) return;
  // One press does one thing: an active popup is closed first, and only with none open can the
  // press lead to the question about quitting.
  if (PopupManager::PopupActive()) {
    PopupManager::CloseActivePopup();
  } else if (PanelManager::BackPressedOn(PanelID::MainMenu)) {
    AskToQuit();
  }
}

void UI_MainMenuScreen::UpdateSpinWheelCountdown() {
  RewardsManager& rewards = MasterManager::RewardsManager();
  if (!rewards.CanSpinWheel()) {
    // This can change whether the wheel is ready, so the line at the end asks again and does not
    // reuse the answer above.
    rewards.UpdateSpinWheel();
    spinTimeText->text = Global::TimeFormattedString(static_cast<float>(rewards.GetTimeRemainingSpinWheel()));
  }
  // The wheel lies over the menu, so the last spin is used with no new opening to notice it.
  SetSpinWheelActive(rewards.CanSpinWheel());
}

void UI_MainMenuScreen::SetSpinWheelActive(bool active) {
  SpinWheelActive->SetActive(active);
  SpinWheelInactive->SetActive(!active);
}

void UI_MainMenuScreen::UpdateIdle() {
  const RewardsManager& rewards = MasterManager::RewardsManager();
  // Reads the chest without filling it; a caller that needs the present state runs UpdateIdleChest
  // first.
  idleTiming_ = !rewards.IdleChestAtCapacity();
  idleFilling->SetActive(idleTiming_);
  idleFull->SetActive(!idleTiming_);
  idleSlider->SetValue(rewards.IdleProgress());
}

void UI_MainMenuScreen::ToggleIdleAnimator() { idleAnimator->Play("ANM CoinIn"); }

void UI_MainMenuScreen::GoToBattleground() { PanelManager::SwitchToScreen(PanelID::MainMenu, PanelID::StageSelect); }

void UI_MainMenuScreen::GoToStore() {
  PanelManager::SwitchToScreen(PanelID::MainMenu, PanelID::Store);
  // The switch above does not come from a tap on the nav bar, so its icon is set here, as
  // WhenEnabled does for Home.
  MasterManager::UIManager().nav->PressNavIcon(UI_Nav::NavIndexes::Store);
}

void UI_MainMenuScreen::OpenLeaderboards() { MasterManager::LeaderboardAchivementManager().ShowLeaderboards(); }

void UI_MainMenuScreen::OpenSalePopup() {
  PopupManager::ShowOrEnqueuePopup(
      {.popupID = PopupIDs::SalePopup,
       .buttonTexts = {LocIDs::Store, LocIDs::Confirm_Close},
       .buttonCallbacks = {Bind(*this, &UI_MainMenuScreen::GoToStore), PopupManager::CloseActivePopup}},
      true);
}

// Once a run, for a later version than this one that the player has not turned down.
bool UI_MainMenuScreen::NewVersionDue() const {
  const std::string latest = RemoteSettingsManager::GetString("LatestGameVersion");
  // With "2.1.0" turned down, that version is not offered again but "2.2.0" is. A latest version
  // that cannot be read has no parts, is never greater, and so is never offered.
  return !offeredNewVersion_ && latest != lastSeenVersionPopup_ &&
         VersionParts(latest) > VersionParts(CurrentBundleVersion::Version);
}

void UI_MainMenuScreen::OpenNewVersionPopup() {
  // Kept in memory only, so a player who accepts but does not update is asked again in a later
  // run.
  offeredNewVersion_ = true;
  PopupManager::ShowOrEnqueuePopup(
      {.popupID = PopupIDs::NewVersion,
       .titleLocID = LocIDs::New_Version,
       .bodyLocID = LocIDs::New_Version_Text,
       .buttonTexts = {LocIDs::Confirm_Yes, LocIDs::No_Thanks},
       .buttonCallbacks = {AdManager::OpenStorePage, Bind(*this, &UI_MainMenuScreen::DismissNewVersion)}},
      true);
}

void UI_MainMenuScreen::DismissNewVersion() {
  // Reached only from the second button. The version is stored, not a yes or no, so the refusal
  // ends when a newer one is named.
  lastSeenVersionPopup_ = RemoteSettingsManager::GetString("LatestGameVersion");
  ExtendedPlayerPrefs::SetString(kSeenVersionKey, lastSeenVersionPopup_);
  ExtendedPlayerPrefs::Save();
}

}  // namespace game
