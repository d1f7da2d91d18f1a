// Asks the player for a review, and opens the game's store page.
#include "game/online/social/rate_me.h"

#include "engine/base/data.h"
#include "game/core/async/async_result.h"
#include "game/ui/popups/popup_manager.h"
#include "platform/address_opener.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/web_client.h"

namespace game {
namespace {

using platform::Service;

// Without a pause, a device that is off line would ask on every frame.
constexpr double kLookupRetrySeconds = 10;

std::string Setting(std::string_view key) { return Service<platform::Settings>().Get(key); }

// The first result's id. Throws an AssetError with the reason when there is none.
std::string ReadTrackId(const platform::WebResponse& response) {
  // LookUpAppID catches this type of error, logs its reason and tries again after a pause.
  if (!response.error.empty()) throw AssetError(response.error);
  const auto results = Data::Parse(response.body, "the answer")["results"].Items();
  if (results.empty()) throw AssetError("the store does not know the game");
  return std::to_string(results[0].Get<int>("trackId"));
}

}  // namespace

void RateMe::InitRateMe() {
  // A second call does nothing, so at most one look-up routine is started.
  if (initState_ != InitStates::Uninitialised) return;
  // Under AppleSearchAPI this is the application's id, which serves only as the look-up's question
  // until LookUpAppID replaces it with the store's own.
  appID_ = storeHasOwnIds && urlType == URLType::Manual ? appleGameID : Setting("applicationId");
  const bool lookUp = storeHasOwnIds && urlType == URLType::AppleSearchAPI;
  // Set before the routine starts, because the routine sets Ready itself and a later assignment
  // could undo that.
  initState_ = lookUp ? InitStates::Initialising : InitStates::Ready;
  if (lookUp) StartRoutine(LookUpAppID());
}

Routine RateMe::LookUpAppID() {
  auto& preferences = Service<platform::Preferences>();
  // An id saved by an earlier run makes the web request unnecessary.
  std::string id = preferences.GetString(appIDPlayerPrefsKey);
  while (id.empty()) {
    // Without an address the state stays at Initialising, so ShowRateMe goes on returning false.
    if (Setting("storeLookupAddress").empty()) co_return;
    // A new result for each attempt, so that a retry waits for its own answer and not for the one
    // before.
    const AsyncResult<platform::WebResponse> answer;
    Service<platform::WebClient>().Get(Setting("storeLookupAddress") + "lookup?bundleId=" + appID_,
                                       [answer](const auto& response) { answer.Complete(response); });
    co_await answer;
    try {
      id = ReadTrackId(answer.Result());
      // Reached only when an id was read, so a failed attempt leaves nothing in the preferences.
      preferences.SetString(appIDPlayerPrefsKey, id);
      preferences.RequestWrite();
      Log::Info("APPid = {}", id);
    } catch (const AssetError& error) {
      Log::Error("Failed to pull the Apple ID for Rate Me Popup! Reason: {}", error.what());
    }
    if (id.empty()) co_await WaitRealSeconds(kLookupRetrySeconds);
  }
  // The id is replaced before the state becomes Ready, so the popup cannot lead to the store with
  // the application's id.
  appID_ = id;
  initState_ = InitStates::Ready;
}

bool RateMe::ShowRateMe() {
  if (initState_ == InitStates::Uninitialised) Log::Error("RateMe Panel Hasn't been Initialized, Call InitRateMe");
  if (initState_ == InitStates::Initialising) Log::Warning("RateMe Panel has not finished initializing!");
  if (initState_ != InitStates::Ready) return false;
  PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::Rate,
                                    .titleLocID = LocIDs::RateUs_Review,
                                    .bodyLocID = LocIDs::RateUs_Enjoying,
                                    .subStrings = {Setting("productName")},
                                    .buttonTexts = {LocIDs::RateUs_Rate, LocIDs::RateUs_Later},
                                    .buttonCallbacks = {Bind(*this, &RateMe::OpenAppStore), nullptr}});
  // True means that the popup was shown or queued, so it may not be on the screen yet.
  return true;
}

void RateMe::OpenAppStore() {
  // The id is appended as it is, so the setting has to end with whatever belongs before it.
  if (!Setting("storeAddress").empty()) Service<platform::AddressOpener>().Open(Setting("storeAddress") + appID_);
}

}  // namespace game
