// Reminders through libnotify, for as long as the game is running.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/notifications.h"
#include "platform/worker.h"

struct _NotifyNotification;

namespace platform {

// Each one that comes due is logged. On a virtual clock that is all; a desktop with no daemon is no error either.
class DesktopNotifications : public Notifications, private engine::System {
 public:
  static constexpr char kPermissionKey[] = "NotificationsPermitted";

  DesktopNotifications() : System(Order::Services) {}

  void RegisterChannel(const NotificationChannel& channel) override { channels_[channel.id] = channel; }
  void RequestPermission() override;
  void Send(const Notification& notification, const std::string& channelId) override;
  void CancelScheduled() override { scheduled_.clear(); }
  void CancelShown() override;

  // In the order in which they were sent.
  const std::vector<Notification>& Scheduled() const { return scheduled_; }

 private:
  void BeginFrame() override;
  void Show(const Notification& notification);

  std::map<std::string, NotificationChannel> channels_;
  std::vector<Notification> scheduled_;
  bool anyShown_ = false;
  // The worker's alone.
  std::vector<std::unique_ptr<_NotifyNotification, void (*)(void*)>> shown_;
  Worker worker_;
};

}  // namespace platform
