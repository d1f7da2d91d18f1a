// Dispatch to the analytics channels: holding back, the country test, the default parameters and the counters.
#include "game/online/analytics/analytics_manager.h"

#include "engine/base/strings.h"
#include "game/battle/army/army_manager.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/online/analytics/analytics_state.h"
#include "game/online/backend/play_fab_manager.h"
#include "game/online/remote/remote_settings_manager.h"
#include "game/progression/levels/level_manager.h"
#include "game/progression/wallet/inventory_manager.h"
#include "platform/analytics.h"
#include "platform/services.h"

namespace game {
namespace {

using platform::EventValue;
using platform::Service;

// Sends events to several analytics services, each by its own path. Product events pass through
// SendEvent, which holds them until analytics and, where needed, the managers are ready, drops
// them outside the listed countries, and leaves the sending to Record. Firebase events have a
// queue of their own, emptied one event at a time. App events and legacy events go straight out.
// The queues and flags live in AnalyticsState, while the lifetime counters write through to
// ExtendedPlayerPrefs.
constexpr std::string_view kPurchaseMadeKey = "HasMadeAPurchase";

AnalyticsState& State() { return AnalyticsState::Get(); }

bool HasMadeAPurchase() { return ExtendedPlayerPrefs::GetInt(kPurchaseMadeKey) == 1; }

// For a value that another manager holds, which may be gone or not ready.
template <class Source>
EventParameters::Entry Fetch(std::string name, Source source, EventValue fallback = -1) {
  // The source runs inside the try, so one missing manager costs one value and not the whole
  // event. A -1 in a report therefore means that the value could not be read.
  try {
    return {name, source()};
  } catch (const std::exception&) {
    Log::Error("Failed to retrieve the parameter value for '{}'. Using default...", name);
    return {name, fallback};
  }
}

EventParameters WalletParameters() {
  // This returns a function and not the number, so that the lookup happens inside Fetch. Calling
  // the manager here would throw outside its try.
  const auto chests = [](ChestTypes type) {
    return [type] { return MasterManager::InventoryManager().GetAmountOfChests(type); };
  };
  const auto purse = [](Currency currency) {
    return [currency] { return MasterManager::InventoryManager().GetAmountOfCurrency(currency); };
  };
  return {Fetch("animalsOwned", [] { return MasterManager::ArmyManager().ArmySize(); }),
          Fetch("currentBasicChests", chests(ChestTypes::BasicChest)),
          Fetch("currentEpicChests", chests(ChestTypes::EpicChest)),
          {"lifetimeCoins", State().lifetimeCoins.Value()},
          {"lifetimeGems", State().lifetimeGems.Value()},
          {"totalCardsBought", State().animalCardsBought.Value()},
          Fetch("totalCoins", purse(Currency::Coins)),
          Fetch("totalGems", purse(Currency::Gems))};
}

EventParameters ProgressParameters() {
  // Only the level comes from another manager and needs Fetch; the counters are read from the
  // saved preferences.
  return {Fetch("currentCampaignLevel", [] { return MasterManager::LevelManager().CurrentCampaignLevelIndex(); }),
          {"epicChestsOpened", State().epicChestsOpened.Value()},
          {"rewardedAdsWatched", State().rvsWatched.Value()},
          {"basicChestsOpened", State().basicChestsOpened.Value()},
          {"animalsUnlocked", State().animalsUnlocked.Value()}};
}

void Record(std::string_view name, const EventParameters& parameters, bool useDefaultVals) {
  // The defaults are gathered at the moment of sending, so for a held event they describe the
  // player as of then, while its own parameters date from when it was raised.
  EventParameters event = useDefaultVals ? AnalyticsManager::GetEventWithDefaultParameters() : EventParameters{};
  event.SetAll(parameters);
  Log::Info("[AnalyticsManager] Sending {}", name);
  // A failure in the service stops here and does not reach the game code that raised the event.
  Guard([&] { Service<platform::ProductAnalytics>().RecordEvent(name, event); });
}

}  // namespace

// A counter that was never saved starts from first_: with a first_ of 1, adding 2 saves 3.
int LifetimeCounter::Value() const { return ExtendedPlayerPrefs::GetInt(key_, first_); }
void LifetimeCounter::Add(int amount) const {
  // The sum stays at the limit of int instead of wrapping round to a negative total.
  ExtendedPlayerPrefs::SetInt(key_, SaturatingAdd(Value(), amount));
  ExtendedPlayerPrefs::Save();
}

bool AnalyticsManager::Initialised() { return State().initialised; }
bool AnalyticsManager::FirebaseInitialised() { return State().firebaseInitialised; }

void AnalyticsManager::SendEvent(std::string_view name, const EventParameters& parameters, bool useDefaultVals) {
  // Builds the held copy only when one is needed. The name is copied into a string because the
  // text behind the view may be gone by the time the event is sent.
  const auto later = [&] {
    return [name = std::string(name), parameters, useDefaultVals] { SendEvent(name, parameters, useDefaultVals); };
  };
  // The held call runs SendEvent again from the top, so the country and manager checks are made at
  // that later time.
  if (!Initialised()) return State().onAnalyticsInitialized.push_back(later());
  // An event refused here is dropped, not kept for later.
  if (!CanSendDDNAEvent()) return;
  // The default parameters read the wallet, army and level managers, so only events that carry
  // them have to wait.
  if (useDefaultVals && !MasterManager::Initialized()) {
    // A restart raises the event again, and must not repeat the send.
    return MasterManager::OnInitialized().Subscribe([send = Action(later())]() mutable {
      // The exchange empties send before the call is made, so even a notice raised during the send
      // finds nothing left to repeat.
      if (send) std::exchange(send, nullptr)();
    });
  }
  Record(name, parameters, useDefaultVals);
}

void AnalyticsManager::SendEvent(std::string_view name, const EventParameters& rewardItems,
                                 const EventParameters& parameters, bool useDefaultVals) {
  // Unlike the other SendEvent, this one holds nothing back: an event that cannot go out now is
  // dropped.
  if (!CanSendDDNAEvent() || (useDefaultVals && !MasterManager::Initialized())) return;
  EventParameters all{{"transactionType", "REWARD"}};
  all.SetAll(parameters);
  // The products are added after the caller's parameters. A reward costs nothing, so the spent
  // side is an empty JSON object.
  all.SetAll({{"productsReceived", ToJson(rewardItems)}, {"productsSpent", "{}"}});
  Record(name, all, useDefaultVals);
}

bool AnalyticsManager::CanSendDDNAEvent() {
  if (!CanSendAnalytics()) return false;
  const std::string list = RemoteSettingsManager::GetString("SendDeltaInclusionList");
  // Without a list or a known locale nothing is sent. This list names the countries that are
  // included, so an empty one means none and not all.
  if (list.empty() || State().locale.empty()) return false;
  Log::Info("[AnalyticsManager] Checking country code {} against inclusion list {}", State().locale, list);
  const bool listed = RemoteSettingsManager::ListsCountry(list, State().locale);
  Log::Info("[AnalyticsManager] Comparison returns {}", FlagText(listed));
  return listed;
}

EventParameters AnalyticsManager::GetEventWithDefaultParameters() {
  const std::string wallet = ToJson(WalletParameters());
  // With no signed-in entity, value() throws, and Fetch then puts an empty id in its place.
  const auto playerId = [] { return PlayFabManager::Instance().PlayerMasterEntity().value().id; };
  return {{"playerProgress", ToJson(ProgressParameters())},
          {"playerWallet", wallet},
          Fetch(
              "deviceLocale", [] { return ExtendedPlayerPrefs::GetString("Locale"); }, "ERROR"),
          Fetch("playFabId", playerId, ""),
          {"isSpender", HasMadeAPurchase()}};
}

void AnalyticsManager::SendFirebaseEvent(std::string_view eventString) {
  // The event is queued only when Firebase has not started and no dependency check is under way.
  if (!State().firebaseInitialised && !State().firebaseCheckDependencies) {
    Log::Info("[AnalyticsManager] Queing up event {} Firebase while still initialing", eventString);
    State().pendingFirebaseEvents.emplace_back(eventString);
    return;
  }
  Log::Info("[AnalyticsManager] Sending Firebase Events {}", eventString);
  // Set before the check begins and cleared in its callback, so it stays set for as long as the
  // check runs.
  State().firebaseCheckDependencies = true;
  Guard([eventString] {
    // The callback can run after this function has returned, so it owns a copy of the name.
    Service<platform::MobileAnalytics>().CheckDependencies([name = std::string(eventString)](const std::string&) {
      Service<platform::MobileAnalytics>().LogEvent(name);
      State().firebaseCheckDependencies = false;
      // Once Firebase has started, each finished send takes the next waiting event, whose own
      // callback takes the one after it. The queue thus empties in order, one event at a time.
      CheckPendingFirebaseEvents();
    });
  });
}

void AnalyticsManager::CheckPendingFirebaseEvents() {
  auto& pending = State().pendingFirebaseEvents;
  if (pending.empty()) return;
  // The name is moved out before pop_front destroys its element, and the entry is removed before
  // the send, so a callback that runs at once finds the next event and not this one again.
  const std::string name = std::move(pending.front());
  pending.pop_front();
  Log::Info("[AnalyticsManager] Sending delayed message {}", name);
  SendFirebaseEvent(name);
}

void AnalyticsManager::LogFBAppEvent(std::string_view id, std::optional<float> val, const EventParameters& parameters) {
  // There is no country test and no queue on this path: the call is made at once, and a failure is
  // contained by the guard.
  Guard([&] { Service<platform::AppEvents>().LogAppEvent(id, val, parameters); });
}

void AnalyticsManager::SendLegacyEvent(std::string_view name, const EventParameters& parameters) {
  Guard([&] { Service<platform::LegacyAnalytics>().CustomEvent(name, parameters); });
}

// For this and the counters below, val is the increase and not the new total. Each call saves at
// once, so progress survives if the game is killed.
void AnalyticsManager::AddToBasicChestsOpened(int val) { State().basicChestsOpened.Add(val); }
void AnalyticsManager::AddToEpicChestsOpened(int val) { State().epicChestsOpened.Add(val); }
void AnalyticsManager::AddToAnimalsUnlocked(int val) { State().animalsUnlocked.Add(val); }
void AnalyticsManager::AddToTotalCardsBought(int val) { State().animalCardsBought.Add(val); }
void AnalyticsManager::AddToRVsWatched(int val) { State().rvsWatched.Add(val); }
void AnalyticsManager::AddToLifetimeCoins(int val) { State().lifetimeCoins.Add(val); }
void AnalyticsManager::AddToLifetimeGems(int val) { State().lifetimeGems.Add(val); }

void AnalyticsManager::SetPurchaseMade() {
  // Writes only the first time. This flag is what isSpender reports in the default parameters.
  if (!HasMadeAPurchase()) ExtendedPlayerPrefs::SetInt(kPurchaseMadeKey, 1);
}

// A plain difference of two times, so it is negative while the clock stands before firstPlayTime.
TimeSpan AnalyticsManager::GetPlayTime() { return Clock::Now() - State().firstPlayTime; }

}  // namespace game
