// Every analytics and attribution service, as channels of one journal.
#include "platform/desktop/local_analytics.h"

#include "engine/scene/world.h"
#include "platform/analytics.h"
#include "platform/desktop/analytics_journal.h"
#include "platform/device.h"
#include "platform/random_id.h"
#include "platform/services.h"

namespace platform {
namespace {

using engine::Action;

// Looked up through the service registry on each call, so the journal has to be provided before
// any channel is used.
AnalyticsJournal& Journal() { return Service<AnalyticsJournal>(); }
// Answers are handed to the current world and not called inside the request, so the channels below
// need a current world whenever they owe an answer.
void Later(Action answer) { engine::World::Current().Post(std::move(answer)); }

// The device id signs the player in to the back end, so it stays out of logs: each channel gets a digest of it.
std::string IdFor(std::string_view channel) { return Digest(Service<Device>().uniqueId + std::string(channel)); }

class LocalProductAnalytics : public ProductAnalytics {
  void Initialise(std::string_view, Action onDone) override { Later(std::move(onDone)); }
  // The channel's name is appended to the device id before the digest, so this id differs from the
  // one the mobile channel gives, yet stays the same for as long as the profile keeps its device
  // id.
  std::string UserId() const override { return IdFor("product"); }
  // The player's answer is the only one there is, so it opens or closes every channel.
  void StartDataCollection() override { Journal().SetCollecting(true); }
  void StopDataCollection() override { Journal().SetCollecting(false); }
  void RecordEvent(std::string_view name, const EventParameters& parameters) override {
    Journal().Record("product", name, parameters);
  }
};

class LocalMobileAnalytics : public MobileAnalytics {
  void CheckDependencies(std::function<void(const std::string&)> onDone) override {
    Later([onDone] { onDone({}); });
  }
  void GetInstanceId(std::function<void(const std::string&)> onDone) override {
    // The id is worked out when the posted action runs, not when it is asked for.
    Later([onDone] { onDone(IdFor("mobile")); });
  }
  void LogEvent(std::string_view name) override { Journal().Record("mobile", name); }
};

class LocalAppEvents : public AppEvents {
  bool IsInitialised() const override { return initialised_; }
  void Initialise(Action onDone) override {
    // Set before the answer is posted, so IsInitialised is already true when this returns, ahead
    // of onDone. The flag only reports: events are passed to the journal whether or not it is set.
    initialised_ = true;
    Later(std::move(onDone));
  }
  void ActivateApp() override { Journal().Record("social", "activateApp"); }
  void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const EventParameters& parameters) override {
    EventParameters all = parameters;
    // The sum travels as an ordinary parameter of the copy, and Set replaces an entry of the same
    // name, so it wins over a "valueToSum" that the caller passed. The test is for presence, not
    // for value: a sum of 0 is recorded, an absent one adds nothing.
    if (valueToSum) all.Set("valueToSum", *valueToSum);
    Journal().Record("social", name, all);
  }

  bool initialised_ = false;
};

class LocalSubscriptionAnalytics : public SubscriptionAnalytics {
  void Launch(std::string_view, bool sandbox) override {
    Journal().Record("subscription", "launch", {{"sandbox", sandbox}});
  }
  void SetUserProperty(std::string_view name, std::string_view value) override {
    // The property's name becomes the parameter's name: setting "level" to "5" records a
    // userProperty event holding level = "5".
    Journal().Record("subscription", "userProperty", {{std::string(name), value}});
  }
  void GetUserInfo(std::function<void(const UserInfo&)> onDone) override {
    Later([onDone] { onDone({IdFor("subscription"), {}}); });
  }
};

class LocalLegacyAnalytics : public LegacyAnalytics {
  void CustomEvent(std::string_view name, const EventParameters& parameters) override {
    Journal().Record("legacy", name, parameters);
  }
};

// No campaign ever brings a player to a desktop build, so every installation is attributed without cost.
class LocalAttribution : public Attribution {
  void Start(std::string_view, Listener listener) override {
    Journal().Record("attribution", "session");
    // Both calls share one posted action, so the listener hears of the session's success before
    // its attribution, and the session is handed to the journal before either.
    Later([listener] {
      listener.onSessionSuccess(IdFor("attribution"));
      listener.onAttributionChanged({});
    });
  }
  void GetDeviceId(std::function<void(const std::string&)> onDone) override {
    Later([onDone] { onDone(IdFor("attribution")); });
  }
  std::string AdvertisingId() const override { return IdFor("advertising"); }
};

}  // namespace

// The journal is provided first because the channels reach it through the registry. Each channel
// is registered under its interface, which is how the rest of the program finds it.
void ProvideLocalAnalytics(const std::filesystem::path& journalFile) {
  Provide<AnalyticsJournal>(journalFile);
  Provide<ProductAnalytics, LocalProductAnalytics>();
  Provide<MobileAnalytics, LocalMobileAnalytics>();
  Provide<AppEvents, LocalAppEvents>();
  Provide<SubscriptionAnalytics, LocalSubscriptionAnalytics>();
  Provide<LegacyAnalytics, LocalLegacyAnalytics>();
  Provide<Attribution, LocalAttribution>();
}

}  // namespace platform
