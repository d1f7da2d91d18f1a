// Schedules up to two reminders when the game is put away, and removes them when it comes back.
#include "game/online/notifications/local_notification_manager.h"

#include "engine/base/random_draws.h"
#include "engine/base/strings.h"
#include "game/core/master_manager.h"
#include "game/core/save/save_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/ui/localisation/loc_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "platform/notifications.h"
#include "platform/services.h"

namespace game {
namespace {

using std::chrono::hours;
using std::chrono::seconds;
using Type = LocalNotificationManager::NotificationTypes;

// Schedules reminders when the application is paused and withdraws them when it resumes, both only
// while the saved acceptance flag is set. On pause, WorthMentioning lists candidates from chests,
// levels and the idle chest in order of urgency, and the first few are turned into localised texts
// and sent. On resume, the channel is registered again and both shown and pending notifications
// are cancelled. Each notification goes out through QueueLocalNotification, which registers the
// channel that it names.
constexpr Colour kAccent{1, 0.84f, 0, 1};
constexpr hours kBetweenReminders{24};

platform::Notifications& Centre() { return platform::Service<platform::Notifications>(); }

std::vector<LocIDs> Wordings(Type type) {
  using enum LocIDs;
  switch (type) {
    case Type::Chest:
      return {Local_Notifications_Chests_0, Local_Notifications_Chests_1, Local_Notifications_Chests_2};
    case Type::Boss:
      return {Local_Notifications_Boss_0, Local_Notifications_Boss_1, Local_Notifications_Boss_2};
    case Type::Animal:
      return {Local_Notifications_Animal_0, Local_Notifications_Animal_1, Local_Notifications_Animal_2};
    case Type::Idle:
      return {Local_Notifications_Idle_0, Local_Notifications_Idle_1, Local_Notifications_Idle_2};
    case Type::AnimalNow:
      return {Local_Notifications_Animal_3};
    case Type::Generic:
      // Generic shares the final return, which also serves any value outside the enumerators. With
      // no default label, a compiler can warn about a new type that has no case.
      break;
  }
  return {Local_Notifications_Generic_0, Local_Notifications_Generic_1, Local_Notifications_Generic_2};
}

// One candidate: its type selects the wording, and its values fill the gaps in that wording, in
// order. Types whose text needs none leave them empty.
struct Reminder {
  Type type;
  // When it comes, if it is the first.
  TimeSpan delay;
  Substrings values{};
};

// Most pressing first; the generic one is always there.
std::vector<Reminder> WorthMentioning() {
  RewardsManager& rewards = MasterManager::RewardsManager();
  const LevelManager& levels = MasterManager::LevelManager();
  std::vector<Reminder> reminders;

  const int basic = rewards.GetTimeRemaining(ChestTypes::BasicChest);
  const int epic = rewards.GetTimeRemaining(ChestTypes::EpicChest);
  // Zero or less means that a chest gives no time to wait for. With 3600 and 7200 the smaller,
  // 3600, is taken; with 0 and 7200 the larger, so the zero does not win; with 0 and 0 there is no
  // chest reminder.
  const int soonest = basic > 0 && epic > 0 ? std::min(basic, epic) : std::max(basic, epic);
  if (soonest > 0) reminders.push_back({Type::Chest, seconds(soonest)});

  if (const auto boss = levels.BossFightInRange(LocalNotificationManager::bossFightNotifLevelRange); boss.found) {
    // The values are the boss's localised name and then the number of levels ahead, so the boss
    // wordings must expect them in that order.
    reminders.push_back({Type::Boss,
                         hours(LocalNotificationManager::hoursForBossNotif),
                         {LocManager::Instance().Get(boss.bossName), boss.levelsAhead}});
  }
  if (const auto unlock = levels.AnimalUnlockInRange(LocalNotificationManager::animalUnlockNotifLevelRange);
      unlock.found) {
    // At zero levels ahead the unlock is already within reach, so the single AnimalNow wording
    // replaces the three that count levels.
    reminders.push_back({unlock.levelsAhead == 0 ? Type::AnimalNow : Type::Animal,
                         hours(LocalNotificationManager::hoursForAnimalNotif),
                         {unlock.levelsAhead}});
  }
  // A full idle chest has no filling time left to wait for, so it adds nothing.
  if (!rewards.IdleChestAtCapacity()) reminders.push_back({Type::Idle, seconds(rewards.GetIdleTimeRemaining())});
  reminders.push_back({Type::Generic, hours(LocalNotificationManager::hoursForGenericNotif)});
  return reminders;
}

// Both popup buttons end here. Accepting registers the channel before the system is asked for
// permission, and the analytics event is sent for either answer.
void AnswerPopup(bool accepted) {
  if (accepted) {
    LocalNotificationManager::SetupNotificationCenter();
    Centre().RequestPermission();
  }
  AnalyticsManager::SendEventOld("sawLocalNotificationPanel", EventParameters{{"acceptedLocalNotifs", accepted}});
}

}  // namespace

void LocalNotificationManager::OnCreate() {
  // A second component destroys its own object, and instance_ stays with the first.
  if (instance_) return Owner().Destroy();
  instance_ = this;
  Owner().KeepAcrossLoads();
}

void LocalNotificationManager::Initialise() {
  ClearReceivedLocalNotifications();
  CancelScheduledLocalNotifications();
}

void LocalNotificationManager::OnApplicationPause(bool paused) {
  // A pause can arrive before the game has finished starting. The acceptance flag is read through
  // MasterManager's save manager, so this test has to come first.
  if (!MasterManager::Instance() || !MasterManager::Initialized()) return;
  Log::Info("Local notifications on application pause: {}", FlagText(paused));
  if (!UserAcceptedLocalNotifications()) return;
  if (paused) return SetPushNotifications();
  RegisterForLocalNotifications();
  // Removes what the last pause scheduled, so a returning player is not reminded and the next
  // pause does not add to old reminders.
  Initialise();
}

void LocalNotificationManager::ShowLocalNotificationsPopup() {
  IsEligibleForLocalNotifications();
  // Button texts and callbacks are listed in the same order: Sure answers true and Confirm_No
  // answers false.
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::LocalNotifications,
                                    .titleLocID = LocIDs::Push_Notifications,
                                    .bodyLocID = LocIDs::Push_Notifications_Description,
                                    .buttonTexts = {LocIDs::Sure, LocIDs::Confirm_No},
                                    .buttonCallbacks = {[] { AnswerPopup(true); }, [] { AnswerPopup(false); }}},
                                   true);
}

bool LocalNotificationManager::UserAcceptedLocalNotifications() {
  // The default of 1 means that a player who has never chosen counts as having accepted.
  return MasterManager::SaveManager().GetInt(SavedInts::PrefsAcceptedLocalNotifications, 1) > 0;
}

void LocalNotificationManager::SetUserAcceptedLocalNotifications(bool accepted) {
  MasterManager::SaveManager().SetInt(SavedInts::PrefsAcceptedLocalNotifications, accepted);
}

bool LocalNotificationManager::IsEligibleForLocalNotifications() {
  Log::Info(
      "LocalNotificationManager >> IsEligibleForLocalNotifications > IsProbablyFirstTimeUser() == {}, "
      "CheckLocalNotificationsPermitted() == {}",
      FlagText(IsProbablyFirstTimeUser()), FlagText(CheckLocalNotificationsPermitted()));
  return true;
}

void LocalNotificationManager::UserChoseToAcceptLocalNotifications() {
  SetUserAcceptedLocalNotifications(true);
  RegisterForLocalNotifications();
}

// Also saves acceptance as true, so OnApplicationPause tests the flag before calling it; otherwise
// a saved refusal would be overwritten on resume.
void LocalNotificationManager::RegisterForLocalNotifications() {
  Log::Info("Registering for local notifications");
  SetupNotificationCenter();
  SetUserAcceptedLocalNotifications(true);
}

void LocalNotificationManager::SetupNotificationCenter() {
  // Registered under the same ChannelId that QueueLocalNotification passes to Send; the two must
  // stay equal.
  Centre().RegisterChannel({ChannelId, "Default Channel", "Generic notifications", true});
}

void LocalNotificationManager::SetPushNotifications() {
  Log::Info("Has user accepted local notifications? {}", FlagText(UserAcceptedLocalNotifications()));
  if (!UserAcceptedLocalNotifications()) return;
  const auto reminders = WorthMentioning();
  DateTime time = Clock::Now();
  // The list can be shorter than the limit: with nothing but the generic reminder, one is sent.
  for (int i = 0; i < std::min<int>(totalNumberOfNotifsAllowed, std::ssize(reminders)); ++i) {
    // Only the first reminder uses its own delay; each later one comes a day after the one before.
    // Paused at 10:00 with a chest due in 3 hours, the chest reminder comes at 13:00 and the next
    // at 13:00 the following day, whatever its own delay says.
    time += i == 0 ? reminders[i].delay : kBetweenReminders;
    ScheduleLocalNotification(time, LocManager::Instance().Get(GetLocID(reminders[i].type), reminders[i].values));
  }
}

void LocalNotificationManager::ScheduleLocalNotification(DateTime sendTime, const std::string& body) {
  QueueLocalNotification(sendTime, LocManager::Instance().Get(LocIDs::Push_Notifications_Title), body);
}

void LocalNotificationManager::QueueLocalNotification(DateTime deliveryTime, const std::string& title,
                                                      const std::string& msg) {
  Guard([&] {
    // Comes before Send, because the notification is sent on the channel that this registers.
    RegisterForLocalNotifications();
    Log::Info("LocalNotificationManager >> scheduling local notification for {} with content : {}",
              FormatDateTime(deliveryTime), msg);
    Centre().Send({title, msg, deliveryTime, true, kAccent, "app_icon"}, ChannelId);
  });
}

void LocalNotificationManager::ClearReceivedLocalNotifications() {
  Log::Info("LocalNotificationManager >> Clearing local notifications.");
  // Without acceptance the notification centre is left untouched and only the log line is written.
  if (UserAcceptedLocalNotifications()) Centre().CancelShown();
}

void LocalNotificationManager::CancelScheduledLocalNotifications() {
  Log::Info("LocalNotificationManager >> Cancelling scheduled notifications.");
  if (UserAcceptedLocalNotifications()) Centre().CancelScheduled();
}

void LocalNotificationManager::DebugShowLocalNotification() {
  // Takes the same path as a real reminder, five seconds ahead, and so also registers the channel
  // and saves acceptance.
  QueueLocalNotification(Clock::Now() + seconds(5), "TEST", "This is a test notification");
}

// Wordings returns at least one entry for every type, so there is always something to pick. Types
// with several can give a different text on each call.
LocIDs LocalNotificationManager::GetLocID(NotificationTypes type) { return Pick(Wordings(type)); }

// Gives midnight at the start of the day found and drops the time of day. Weekday subtraction
// wraps round to 0 to 6 days: from a Wednesday, Friday is 2 days on and Monday 5. Asking for
// Wednesday gives 0, so the result is that same day's midnight, which is not later than startDate.
DateTime LocalNotificationManager::GetNextDayOfType(DateTime startDate, std::chrono::weekday dayType) {
  const auto midnight = std::chrono::floor<std::chrono::days>(startDate);
  return midnight + (dayType - std::chrono::weekday(midnight));
}

}  // namespace game
