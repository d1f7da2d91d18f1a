// Reminders that the device shows at a set time.
#pragma once

#include <string>

#include "engine/base/clock.h"
#include "engine/base/math.h"

namespace platform {

struct NotificationChannel {
  std::string id, name, description;
  bool highImportance = false;
};

struct Notification {
  std::string title, text;
  // Local time.
  engine::DateTime fireTime;
  bool showInForeground = false;
  engine::Colour colour;
  std::string largeIcon;
};

class Notifications {
 public:
  virtual ~Notifications() = default;

  // Replaces a channel of the same id.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Without the permission, which lasts across runs, a notification is dropped when its time comes.
  virtual void RequestPermission() = 0;
  // Throws for a channel that is not registered.
  virtual void Send(const Notification& notification, const std::string& channelId) = 0;
  virtual void CancelScheduled() = 0;
  virtual void CancelShown() = 0;
};

}  // namespace platform
