// The one way through which the game reports what the player does. No send ever fails towards its caller.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "game/online/analytics/transaction_parameter.h"

namespace platform {
enum class AdFormat;
struct AdInfo;
}  // namespace platform

namespace game {

struct UnitLoccationContainer;

// Lives on the loading scene and stays for the whole run.
class AnalyticsManager : public Component {
 public:
  using TransactionParameter = game::TransactionParameter;
  using Items = std::vector<TransactionParameter>;
  NAMED_MEMBER_ENUM(TransactionType, source, sink)
  NAMED_MEMBER_ENUM(ProgressionType, featureUnlock, levelUnlock, challengeUnlock)
  NAMED_MEMBER_ENUM(EventState, started, finished)
  NAMED_MEMBER_ENUM(ObjectiveType, levelComplete)
  NAMED_MEMBER_ENUM(Status, win, lose, start, end)
  NAMED_MEMBER_ENUM(LoadType, startLoad, endLoad)

  // The levels whose completion goes to mobile analytics, ascending.
  std::vector<int> levelsToSendTenjinEvent{1, 3, 5, 10, 15, 20, 30, 40, 50, 75, 100};

  static Ref<AnalyticsManager> Instance() { return instance_; }
  // Start-up is over, consent included. The main scene waits for this.
  static bool Initialised();
  static bool CanSendAnalytics() { return Initialised(); }
  static bool FirebaseInitialised();
  const std::string& QonversionID() const { return qonversionID_; }

  // The game's events. A level index of -1 stands for the current campaign level.

  static void SendLoadEvent(std::string_view source, std::string_view name, LoadType type);
  static void SendObjectiveEvent(std::string_view source, int levelIndex, Status status, ObjectiveType type,
                                 const std::vector<UnitLoccationContainer>& army,
                                 const EventParameters& objectiveParameters = {});
  static void SendProgressionEvent(std::string_view source, std::string_view name, ProgressionType type,
                                   int levelIndex = -1);
  static void SendMilestoneEvent(std::string_view source, std::string_view name, EventState state, int levelIndex = -1);
  static void SendTransactionEvent(std::string_view source, TransactionType type, const Items& items,
                                   const EventParameters& additionalParameters = {}, bool useDefaultVals = true);
  // Both sides of an exchange, joined by a new identifier.
  static void SendTransactionEvent(std::string_view source, const Items& rewardItems, const Items& spentItems,
                                   bool useDefaultVals = true);
  static void SendAdEvent(Status status, platform::AdFormat placementType, const platform::AdInfo& adInfo);
  static void SendLevelCompleteTenjinEvent(int levelIndex);
  static void LogStoreItemPurchased(std::string_view productId);
  static void OnRewardedAdWatch(std::string_view adType);
  static void LogScreenVisitEvent(std::string_view panel);

  // The channels.

  // Held until start-up is over and, with default parameters, until the main scene's managers are ready.
  static void SendEvent(std::string_view name, const EventParameters& parameters, bool useDefaultVals = true);
  // Holds nothing: too early, it is dropped.
  static void SendEvent(std::string_view name, const EventParameters& rewardItems, const EventParameters& parameters,
                        bool useDefaultVals);
  static bool CanSendDDNAEvent();
  static EventParameters GetEventWithDefaultParameters();
  static void SendFirebaseEvent(std::string_view eventString);
  static void CheckPendingFirebaseEvents();
  static void LogFBAppEvent(std::string_view id, std::optional<float> val = {}, const EventParameters& parameters = {});
  static void SendLegacyEvent(std::string_view name, const EventParameters& parameters = {});

  // Retired channels: these send nothing.

  static void SendGameAnalyticEvent(std::string_view /*name*/, float /*value*/ = 0) {}
  static void SendGameAnalyticEventWithSessionTime(std::string_view /*name*/) {}
  static void SendTenjinEvent(std::string_view /*eventString*/) {}
  static void SendEventOld(std::string_view /*name*/, bool /*useDefaultVals*/ = true) {}
  static void SendEventOld(std::string_view /*name*/, const EventParameters&, bool /*useDefaultVals*/ = true) {}

  // Lifetime counters.

  static void AddToBasicChestsOpened(int val);
  static void AddToEpicChestsOpened(int val);
  static void AddToAnimalsUnlocked(int val);
  static void AddToTotalCardsBought(int val);
  static void AddToRVsWatched(int val);
  static void AddToLifetimeCoins(int val);
  static void AddToLifetimeGems(int val);
  static void SetPurchaseMade();

  // Since the game was first started on this profile.
  static TimeSpan GetPlayTime();
  static float GetPlayTimeSeconds() { return static_cast<float>(TotalSeconds(GetPlayTime())); }
  static float GetPlayTimeMinutes() { return GetPlayTimeSeconds() / 60; }
  static float GetPlayTimeHours() { return GetPlayTimeMinutes() / 60; }
  static float GetPlayTimeDays() { return GetPlayTimeHours() / 24; }

  static Routine WaitForTask(const WaitCondition& task) { co_await task; }

  void OnCreate() override;
  void Start() override { InitialiseRoutine(); }

 private:
  void InitialiseRoutine();
  void SetupAdvertisingID();
  Routine Initialise();
  void LaunchQonversion(const std::string& userID);
  void HookAdEvents();
  Routine FirebaseInit();

  static inline Ref<AnalyticsManager> instance_;
  std::string advertisingID_;
  std::string qonversionID_;
};

}  // namespace game
