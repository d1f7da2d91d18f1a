// Schedules up to two reminders when the game is put away, and removes them when it comes back.
#pragma once

#include <string>

#include "engine/base/clock.h"
#include "game/prelude.h"

namespace game {

enum class LocIDs;

// One for the whole run; a second destroys itself.
class LocalNotificationManager : public Component {
 public:
  enum class NotificationTypes { Generic, Chest, Boss, Animal, Idle, AnimalNow };

  static constexpr char ChannelId[] = "local-channel";
  // The campaign level index at which the menu asks for the permission.
  static constexpr int levelToAsk = 6;
  static constexpr int totalNumberOfNotifsAllowed = 2;
  static constexpr int bossFightNotifLevelRange = 10;
  static constexpr int animalUnlockNotifLevelRange = 10;
  static constexpr int hoursForBossNotif = 12;
  static constexpr int hoursForAnimalNotif = 12;
  static constexpr int hoursForGenericNotif = 24;

  static void Initialise();
  static void ShowLocalNotificationsPopup();

  // Whether the game schedules at all. Whether anything appears is up to the platform's own permission.
  static bool UserAcceptedLocalNotifications();
  static void SetUserAcceptedLocalNotifications(bool accepted);
  static bool IsEligibleForLocalNotifications();
  static bool IsProbablyFirstTimeUser() { return UserAcceptedLocalNotifications(); }
  static bool CheckLocalNotificationsPermitted() { return true; }
  static void UserChoseToAcceptLocalNotifications();
  static void RegisterForLocalNotifications();
  static void SetupNotificationCenter();

  static void SetPushNotifications();
  static void ScheduleLocalNotification(DateTime sendTime, const std::string& body);
  static void QueueLocalNotification(DateTime deliveryTime, const std::string& title, const std::string& msg);
  static void ClearReceivedLocalNotifications();
  static void CancelScheduledLocalNotifications();
  static void DebugShowLocalNotification();

  // One of the type's wordings, at random.
  static LocIDs GetLocID(NotificationTypes type);
  // Midnight of the first such weekday on or after the date.
  static DateTime GetNextDayOfType(DateTime startDate, std::chrono::weekday dayType);

  void OnCreate() override;
  void OnApplicationPause(bool paused) override;

 private:
  static inline Ref<LocalNotificationManager> instance_;
};

}  // namespace game
