// Reminders through libnotify, for as long as the game is running.
#include "platform/desktop/desktop_notifications.h"

#include <libnotify/notify.h>

#include "engine/base/log.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace platform {

void DesktopNotifications::RequestPermission() {
  // A desktop asks no question of its own: the game's popup was the question.
  auto& preferences = Service<Preferences>();
  preferences.SetInt(kPermissionKey, 1);
  preferences.RequestWrite();
}

// Only queues the reminder in memory; BeginFrame shows it once its time has come.
void DesktopNotifications::Send(const Notification& notification, const std::string& channelId) {
  if (!channels_.contains(channelId)) throw std::invalid_argument("No notification channel is named " + channelId);
  scheduled_.push_back(notification);
}

void DesktopNotifications::CancelShown() {
  // Clears the flag as it reads it, so calls with nothing new shown give the worker no task.
  // Reminders still waiting are not affected.
  if (!std::exchange(anyShown_, false)) return;
  worker_.Run([this] {
    for (const auto& shown : shown_) notify_notification_close(shown.get(), nullptr);
    shown_.clear();
  });
}

void DesktopNotifications::BeginFrame() {
  if (scheduled_.empty()) return;
  // One reading of the clock serves both passes. With a second one, a reminder that fell due in
  // between would be erased without being shown.
  const engine::DateTime now = engine::Clock::Now();
  const auto isDue = [now](const Notification& notification) { return notification.fireTime <= now; };
  for (const Notification& notification : scheduled_) {
    // Without permission a due reminder is still erased below, so granting it later does not bring
    // up old ones.
    if (isDue(notification) && Service<Preferences>().GetInt(kPermissionKey) == 1) Show(notification);
  }
  std::erase_if(scheduled_, isDue);
}

void DesktopNotifications::Show(const Notification& notification) {
  engine::Log::Info("Notification: {}: {}", notification.title, notification.text);
  if (engine::Clock::IsVirtual()) return;
  anyShown_ = true;
  // The task takes copies, because BeginFrame erases the original right after this call. `shown_`
  // is touched only in the worker's tasks.
  worker_.Run([this, notification, application = Service<Settings>().Get("productName")] {
    if (!notify_is_initted() && !notify_init(application.c_str())) return;
    // Daemons read the body as markup.
    g_autofree gchar* body = g_markup_escape_text(notification.text.c_str(), -1);
    // Kept so that CancelShown can close it; clearing the list then drops the reference.
    shown_.emplace_back(notify_notification_new(notification.title.c_str(), body, "applications-games"),
                        g_object_unref);
    notify_notification_show(shown_.back().get(), nullptr);
  });
}

}  // namespace platform
