// The events that the game reports, each with its parameters.
#include "engine/base/strings.h"
#include "engine/base/version.h"
#include "game/battle/army/unit_container.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/device/device_aspect.h"
#include "game/core/master_manager.h"
#include "game/online/analytics/analytics_manager.h"
#include "game/online/analytics/analytics_state.h"
#include "game/progression/levels/level_manager.h"
#include "platform/ads.h"

namespace game {
namespace {

// Turns what happened in the game into named events with parameters and passes them to the senders
// of AnalyticsManager, which decide whether and when they go out. Details such as an army, a list
// of items or an ad are packed into one parameter as JSON text. Parameters are built at the moment
// of the call, so an event that is held back still describes the time it was raised. A level index
// of -1 stands for the current campaign level, which is looked up here.
int LevelOrCurrent(int levelIndex = -1) {
  return levelIndex == -1 ? MasterManager::LevelManager().CurrentCampaignLevelIndex() : levelIndex;
}

// "2026-05-11T10:20:30.1230000Z"
std::string RoundTripText(DateTime time) {
  // Rounding down to the whole second keeps the fraction from 0 to 999 milliseconds, even for
  // times before the epoch.
  const TimeSpan fraction = time - std::chrono::floor<std::chrono::seconds>(time);
  // Three padded digits and four fixed zeros make seven decimals: 7 milliseconds become
  // ".0070000Z". The Z claims UTC, so the caller must pass a UTC time.
  return fmt::format("{}.{:03}0000Z", ReplaceAll(FormatDateTime(time), " ", "T"), fraction.count());
}

// A version 4 identifier.
std::string NewTransactionId() {
  // The 4 gives the version and stays as it is, like the dashes. The y becomes 8, 9, a or b, which
  // marks the standard variant.
  std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& digit : id) {
    // The digits sit at 0 to 15, so the upper bound must not be drawn. The new digit is never a y,
    // so the next test cannot replace it again.
    if (digit == 'x') digit = "0123456789abcdef"[Random().Range(0, 16)];
    if (digit == 'y') digit = "89ab"[Random().Range(0, 4)];
  }
  return id;
}

// One entry for each kind and rank, in order of first appearance.
std::vector<EventParameters> DescribeArmy(const Formation& army) {
  std::vector<EventParameters> groups;
  for (auto unit = army.begin(); unit != army.end(); ++unit) {
    // Units are alike only when both kind and rank match, so the same animal at ranks 1 and 2
    // gives two entries.
    const auto alike = [unit](const UnitLoccationContainer& other) {
      return other.unitID == unit->unitID && other.unitRank == unit->unitRank;
    };
    // Only the units before this one are searched, so a group is described at its first member.
    // The quantity is then counted over the whole army: A1, B1, A1, A2 gives A1 twice, B1 once and
    // A2 once. An empty army gives an empty list.
    if (std::any_of(army.begin(), unit, alike)) continue;
    groups.push_back({{"name", EnumName(MasterManager::AnimalsContainer().GetEnum(unit->unitID))},
                      {"level", unit->unitRank},
                      {"quantity", std::ranges::count_if(army, alike)}});
  }
  return groups;
}

}  // namespace

void AnalyticsManager::SendLoadEvent(std::string_view source, std::string_view name, LoadType type) {
  // The timestamp is taken now, so a load event that waits for analytics to start still carries
  // the time of the load.
  const EventParameters load{
      {"instanceTimestamp", RoundTripText(Clock::UtcNow())}, {"resource", name}, {"version", ApplicationVersion()}};
  SendEvent("loadEvent",
            {{"source", source}, {"type", EnumName(type)}, {"name", name}, {"loadParameters", ToJson(load)}},
            /*useDefaultVals=*/false);
}

void AnalyticsManager::SendObjectiveEvent(std::string_view source, int levelIndex, Status status, ObjectiveType type,
                                          const Formation& army, const EventParameters& objectiveParameters) {
  // The level index is sent as given; unlike in the progression and milestone events, -1 is not
  // replaced.
  SendEvent("objectiveEvent", {{"source", source},
                               {"type", EnumName(type)},
                               {"levelIndex", levelIndex},
                               {"status", EnumName(status)},
                               {"unit", platform::ToJson(DescribeArmy(army))},
                               {"objectiveParameters", ToJson(objectiveParameters)}});
}

void AnalyticsManager::SendProgressionEvent(std::string_view source, std::string_view name, ProgressionType type,
                                            int levelIndex) {
  SendEvent("progressionEvent",
            {{"source", source}, {"type", EnumName(type)}, {"name", name}, {"levelIndex", LevelOrCurrent(levelIndex)}});
}

void AnalyticsManager::SendMilestoneEvent(std::string_view source, std::string_view name, EventState state,
                                          int levelIndex) {
  SendEvent("milestoneEvent", {{"source", source},
                               {"name", name},
                               {"milestoneState", EnumName(state)},
                               {"levelIndex", LevelOrCurrent(levelIndex)}});
}

void AnalyticsManager::SendTransactionEvent(std::string_view source, TransactionType type, const Items& items,
                                            const EventParameters& additionalParameters, bool useDefaultVals) {
  std::vector<EventParameters> described;
  for (const auto& item : items) described.push_back(item.ToAnalyticsDictionary());
  // The current level is looked up here even when the default parameters are not wanted, so the
  // level manager has to exist by the time of the call.
  EventParameters parameters{{"source", source},
                             {"transactionParameters", platform::ToJson(described)},
                             {"levelIndex", LevelOrCurrent()},
                             {"type", EnumName(type)}};
  parameters.SetAll(additionalParameters);
  SendEvent("transactionEvent", parameters, useDefaultVals);
}

void AnalyticsManager::SendTransactionEvent(std::string_view source, const Items& rewardItems, const Items& spentItems,
                                            bool useDefaultVals) {
  // One exchange becomes up to two events that share this id. Paying gems for cards sends a source
  // event for the cards and a sink event for the gems; a gift sends the source alone, and two
  // empty lists send nothing.
  const EventParameters link{{"transactionID", NewTransactionId()}};
  if (!rewardItems.empty()) SendTransactionEvent(source, TransactionType::source, rewardItems, link, useDefaultVals);
  if (!spentItems.empty()) SendTransactionEvent(source, TransactionType::sink, spentItems, link, useDefaultVals);
}

void AnalyticsManager::SendAdEvent(Status status, platform::AdFormat placementType, const platform::AdInfo& adInfo) {
  const EventParameters ad{{"placementType", EnumName(placementType)},
                           {"placementId", adInfo.adUnitId},
                           {"placementName", adInfo.placement},
                           {"adProvider", adInfo.network},
                           {"waterfallProvider", adInfo.waterfall.value_or("NULL")}};
  SendEvent("adEvent", {{"status", EnumName(status)}, {"adParameters", ToJson(ad)}});
}

void AnalyticsManager::SendLevelCompleteTenjinEvent(int levelIndex) {
  // The binary search needs levelsToSendTenjinEventOn in ascending order; in an unsorted list a
  // level could be missed.
  if (!std::ranges::binary_search(AnalyticsState::Get().levelsToSendTenjinEventOn, levelIndex)) return;
  SendFirebaseEvent(fmt::format("LevelComplete_{}", levelIndex));
  // The second event comes on top of the first. If level 10 is listed, a phone sends
  // LevelComplete_10 and LevelCompleteNoTablet_10, and a tablet only LevelComplete_10.
  if (DeviceAspect::GetDeviceType() != DeviceAspect::DeviceAspectType::Tablet) {
    SendFirebaseEvent(fmt::format("LevelCompleteNoTablet_{}", levelIndex));
  }
}

void AnalyticsManager::LogStoreItemPurchased(std::string_view productId) {
  // One call stands for one purchase, hence the fixed 1. This channel has neither the country test
  // nor the holding back of SendEvent.
  SendLegacyEvent("purchase", {{"product", productId}, {"purchases_made", 1}, {"play_time", 0.0}});
}

void AnalyticsManager::OnRewardedAdWatch(std::string_view adType) {
  // The type becomes the part after the colon, so "coins" gives "rewarded_ad_watched:coins". The
  // lifetime counter of watched ads is separate and is raised by AddToRVsWatched.
  SendGameAnalyticEvent(fmt::format("rewarded_ad_watched:{}", adType));
}

void AnalyticsManager::LogScreenVisitEvent(std::string_view panel) {
  SendGameAnalyticEvent(fmt::format("screen_visit:{}", panel));
}

}  // namespace game
