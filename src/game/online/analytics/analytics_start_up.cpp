// Starting the analytics services in order, behind the consent step.
#include "game/core/async/async_result.h"
#include "game/core/device/native_system_locale.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/online/ads/ad_integration.h"
#include "game/online/ads/ad_manager.h"
#include "game/online/ads/task_extensions.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/online/analytics/analytics_state.h"
#include "game/online/remote/ab_testing_manager.h"
#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace game {
namespace {

using platform::Service;

// Brings the analytics services up one after another, then lets out the actions that were held
// until start-up was over. OnCreate claims the single instance, and InitialiseRoutine fetches the
// advertising id before it launches Initialise, the coroutine that runs the remaining steps in
// order. The steps share their results through AnalyticsState, whose initialised flag goes up only
// once the player's tracking choice is known and applied. Firebase starts from the same coroutine
// but runs in its own, with its own flag.
void SetupLocale() {
  std::string& locale = AnalyticsState::Get().locale;
  locale = ExtendedPlayerPrefs::GetString("Locale");
  if (locale.empty()) {
    locale = NativeSystemLocale::GetLocale();
    ExtendedPlayerPrefs::SetString("Locale", locale);
    ExtendedPlayerPrefs::Save();
  }
  Log::Info("[AnalyticsManager] Initialised locale to {}", locale);
}

// Activation happens on both paths: at once when the SDK is already up, otherwise as the callback
// of its initialisation.
void ActivateAppEvents() {
  const auto activate = [] { Service<platform::AppEvents>().ActivateApp(); };
  if (Service<platform::AppEvents>().IsInitialised()) return activate();
  Service<platform::AppEvents>().Initialise(activate);
}

Routine InitialiseProductAnalytics() {
  const AsyncResult<bool> done;
  // The callback's copy of done shares its state with the one awaited below, so completing it
  // resumes this routine.
  Service<platform::ProductAnalytics>().Initialise("production", [done] { done.Complete(true); });
  co_await done;
}

void SetupPlayTime() {
  constexpr std::string_view kKey = "firstPlayDateTime";
  // Only a profile without a stored date gets one, so later runs keep the first start and play
  // time counts from there.
  if (ExtendedPlayerPrefs::GetString(kKey).empty()) {
    ExtendedPlayerPrefs::SetString(kKey, FormatDateTime(Clock::Now()));
    ExtendedPlayerPrefs::Save();
  }
  // Read back from the store on first and later runs alike. Text that does not parse gives
  // kMinDateTime.
  AnalyticsState::Get().firstPlayTime = ParseDateTime(ExtendedPlayerPrefs::GetString(kKey)).value_or(kMinDateTime);
}

// Dereferences the permission without a check, so it may run only after the wait in Initialise has
// seen a value.
void ApplyConsent() {
  auto& analytics = Service<platform::ProductAnalytics>();
  *AdManager::HasTrackingPermissions() ? analytics.StartDataCollection() : analytics.StopDataCollection();
}

}  // namespace

void AnalyticsManager::OnCreate() {
  // A second manager, as when its scene loads again, removes itself before it touches instance_,
  // so the first one stays in charge.
  if (instance_) {
    SetEnabled(false);
    return Owner().Destroy();
  }
  instance_ = this;
  Owner().KeepAcrossLoads();
}

void AnalyticsManager::InitialiseRoutine() {
  SendLoadEvent("gameStart", "AnalyticsManager", LoadType::startLoad);
  SetupAdvertisingID();
  TaskExtensions::FireAndForget(*this, Initialise());
  SendLoadEvent("gameStart", "AnalyticsManager", LoadType::endLoad);
}

// The id identifies the player across apps, so it is never logged.
void AnalyticsManager::SetupAdvertisingID() {
  // An exception leaves the id empty, so the check below reports it too, and start-up goes on
  // either way.
  try {
    advertisingID_ = Service<platform::Attribution>().AdvertisingId();
  } catch (const std::exception& error) {
    Log::Info("[AnalyticsManager] Exception in loading android advertising id {} ", error.what());
  }
  if (advertisingID_.empty()) {
    return Log::Error("[AnalyticsManager] Failed to start DDNA: Failed to get Advertising ID.");
  }
  Log::Info("Recieved Advertising ID");
}

// The main scene waits for this, so every step is guarded: one that fails is logged and the rest still run.
Routine AnalyticsManager::Initialise() {
  AnalyticsState& state = AnalyticsState::Get();
  Guard(SetupLocale);
  Guard(ActivateAppEvents);
  co_await TaskExtensions::Guarded(AdIntegration::Instance().Init(
      AdIntegration::BannerEventCallbacks::LOADED, AdIntegration::InterstitialEventCallbacks::DISPLAYED,
      AdIntegration::RewardEventCallbacks::RECEIVED_REWARD));
  // Copied into the run state, where the list can be read without the component.
  state.levelsToSendTenjinEventOn = levelsToSendTenjinEvent;
  co_await TaskExtensions::Guarded(InitialiseProductAnalytics());
  // Has to follow product analytics, which supplies the user id passed on here.
  Guard([this] { LaunchQonversion(Service<platform::ProductAnalytics>().UserId()); });
  Guard(SetupPlayTime);
  ABTestingManager::RequestInitialDDNADecisionPoints();
  // Started, not awaited, so a slow dependency check does not hold up the consent step.
  StartRoutine(FirebaseInit());
  Guard([this] { HookAdEvents(); });
  while (!AdManager::HasTrackingPermissions().has_value()) co_await WaitOneFrame();
  // The loop above ends on a refusal as well as on a grant: only a missing answer keeps it
  // polling, once a frame.
  Guard(ApplyConsent);

  // Raised before the held actions run, so one that reads the flag finds start-up over.
  state.initialised = true;
  // The exchange empties the shared list first, so an action that adds to it cannot disturb this
  // loop. Each runs under its own guard, so one failure does not stop the rest.
  for (const Action& send : std::exchange(state.onAnalyticsInitialized, {})) Guard(send);
}

void AnalyticsManager::LaunchQonversion(const std::string& userID) {
  const std::string projectKey = Service<platform::Settings>().Get("subscriptionAnalyticsProjectKey");
  if (projectKey.empty()) return Log::Warning("Qonversion application access key not set");

  auto& service = Service<platform::SubscriptionAnalytics>();
  service.Launch(projectKey, /*sandbox=*/false);
  if (!userID.empty()) service.SetUserProperty("customUserId", userID);
  // The answer may come after this manager is gone, so the callback checks its reference before it
  // stores the id.
  service.GetUserInfo([self = Ref(this)](const platform::SubscriptionAnalytics::UserInfo& user) {
    if (!user.error.empty()) return Log::Error("Error getting user info: {}", user.error);
    if (self) self->qonversionID_ = user.id;
    Log::Info("Qonversion ID: {}", user.id);
  });
  Log::Info("Launching Qonversion with userID: {}", userID);
}

void AnalyticsManager::HookAdEvents() {
  for (const auto format : EnumValues<platform::AdFormat>()) {
    auto& notices = Service<platform::Ads>().notices[format];
    // The format is captured by value, so each subscription reports the format it was made for.
    notices.displayed.Subscribe(this, [format](const platform::AdInfo& ad) { SendAdEvent(Status::start, format, ad); });
    notices.hidden.Subscribe(this, [format](const platform::AdInfo& ad) { SendAdEvent(Status::end, format, ad); });
  }
}

Routine AnalyticsManager::FirebaseInit() {
  SendLoadEvent("gameStart", "Firebase", LoadType::startLoad);
  const AsyncResult<std::string> problem;
  Service<platform::MobileAnalytics>().CheckDependencies(
      [problem](const std::string& text) { problem.Complete(text); });
  co_await problem;
  // An empty text means that the check found no problem.
  if (problem.Result().empty()) {
    Log::Info("[AnaltyticsManager] Creating default Firebase Instance");
  } else {
    Log::Warning("Could not resolve all Firebase dependencies: {}", problem.Result());
  }
  AnalyticsState::Get().firebaseInitialised = true;
  CheckPendingFirebaseEvents();
  SendLoadEvent("gameStart", "Firebase", LoadType::endLoad);
}

}  // namespace game
