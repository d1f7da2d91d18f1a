// The services that the game reports to.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "platform/event_parameters.h"

namespace platform {

// Custom events with parameters.
class ProductAnalytics {
 public:
  virtual ~ProductAnalytics() = default;
  virtual void Initialise(std::string_view environment, engine::Action onDone) = 0;
  virtual std::string UserId() const = 0;
  virtual void StartDataCollection() = 0;
  virtual void StopDataCollection() = 0;
  virtual void RecordEvent(std::string_view name, const EventParameters& parameters) = 0;
};

// Events by name only.
class MobileAnalytics {
 public:
  virtual ~MobileAnalytics() = default;
  // Answers with what is wrong, or with nothing.
  virtual void CheckDependencies(std::function<void(const std::string& problem)> onDone) = 0;
  virtual void GetInstanceId(std::function<void(const std::string& id)> onDone) = 0;
  virtual void LogEvent(std::string_view name) = 0;
};

// A social network's app events.
class AppEvents {
 public:
  virtual ~AppEvents() = default;
  virtual bool IsInitialised() const = 0;
  virtual void Initialise(engine::Action onDone) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                           const EventParameters& parameters) = 0;
};

// Knows who the user is, and takes no events.
class SubscriptionAnalytics {
 public:
  struct UserInfo {
    std::string id;
    std::string error;
  };

  virtual ~SubscriptionAnalytics() = default;
  virtual void Launch(std::string_view projectKey, bool sandbox) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void GetUserInfo(std::function<void(const UserInfo&)> onDone) = 0;
};

// The oldest channel, still used for purchases and sharing.
class LegacyAnalytics {
 public:
  virtual ~LegacyAnalytics() = default;
  virtual void CustomEvent(std::string_view name, const EventParameters& parameters = {}) = 0;
};

// Tells where an installation came from.
class Attribution {
 public:
  struct Cost {
    std::optional<double> amount;
    std::optional<std::string> currency, type;
  };
  struct Listener {
    std::function<void(const std::string&deviceId)> onSessionSuccess, onSessionFailure;
    std::function<void(const Cost&)> onAttributionChanged;
  };

  virtual ~Attribution() = default;
  virtual void Start(std::string_view appToken, Listener listener) = 0;
  virtual void GetDeviceId(std::function<void(const std::string& id)> onDone) = 0;
  // Empty when the device has none.
  virtual std::string AdvertisingId() const = 0;
};

}  // namespace platform
