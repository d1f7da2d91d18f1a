// The game's facade over the back end.
#include "game/online/backend/play_fab_api.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"
#include "engine/base/strings.h"
#include "game/online/backend/play_fab_request.h"

namespace game {

using backend::Server;

// Turns the game's calls into back-end requests and hands each answer back as an AsyncResult. Most
// operations pass a Server method and its arguments to SendRequest, while file downloads and
// coupons call the client directly and reduce a failure to an empty optional. The downloads build
// on each other, from bytes to text to JSON, each completing its own result from the one below.
// ErrorCheckCall uses the two functions at the top to space out its attempts and to report that
// they ran out.
void PlayFabAPI::ScheduleRetry(int number, Action attempt) {
  Log::Info("Retrying PlayFab call, retry no. {}", number);
  CoroutineExtensions::StartGlobalCoroutine(CoroutineExtensions::NextFrameRoutine(std::move(attempt)));
}

// Reached when the first attempt, number 0, and retries 1 to 3 have all failed. The caller already
// has the last response by then, so this only logs, from a delayed coroutine.
void PlayFabAPI::ReportConnectionFailure() {
  CoroutineExtensions::StartGlobalCoroutine(
      CoroutineExtensions::DelayedCallbackRoutine(1, [] { Log::Error("PlayFab connection failed"); }));
}

AsyncResult<PlayFabGetEntityObjectResponse> PlayFabAPI_Entity::GetEntityObjects(const backend::EntityKey& entity) {
  return SendRequest<PlayFabGetEntityObjectResponse>(&Server::GetObjects, entity);
}

AsyncResult<PlayFabGetEntityFileResponse> PlayFabAPI_Entity::GetEntityFilesMetadata(const backend::EntityKey& entity) {
  return SendRequest<PlayFabGetEntityFileResponse>(&Server::GetFiles, entity);
}

AsyncResult<std::optional<backend::Bytes>> PlayFabAPI_Entity::DownloadEntityFile(const std::string& address) {
  const AsyncResult<std::optional<backend::Bytes>> result;
  // Captures copies, because the answer may arrive after this function has returned and the
  // caller's address string is gone. The copied result still shares its state with the one
  // returned.
  const auto onAnswer = [=](backend::Outcome<backend::Bytes> download) {
    if (download.error) Log::Error("Failed to download file at '{}'", address);
    // The value is moved out only on success. An empty file still gives an optional that holds
    // zero bytes, which keeps it apart from a failure.
    result.Complete(download.error ? std::nullopt : std::optional(std::move(download.value)));
  };
  BackendClient().Call(&Server::Download, onAnswer, address);
  return result;
}

AsyncResult<std::optional<std::string>> PlayFabAPI_Entity::DownloadEntityTextFile(const std::string& address) {
  const AsyncResult<std::optional<std::string>> result;
  DownloadEntityFile(address).OnComplete([result](const std::optional<backend::Bytes>& bytes) {
    // The bytes are taken over one by one, with no change of encoding. An empty file gives an
    // empty string, not none.
    result.Complete(bytes ? std::optional(std::string(bytes->begin(), bytes->end())) : std::nullopt);
  });
  return result;
}

AsyncResult<JsonValue> PlayFabAPI_Entity::DownloadEntityJSON(const std::string& address) {
  const AsyncResult<JsonValue> result;
  DownloadEntityTextFile(address).OnComplete([result](const std::optional<std::string>& text) {
    // A failed download is parsed as an empty text, so it ends in the same null pointer as a text
    // that is no JSON. Callers cannot tell the two apart.
    auto value = engine::ParseJson(text.value_or(""));
    result.Complete(value ? std::make_shared<nlohmann::json>(std::move(*value)) : nullptr);
  });
  return result;
}

AsyncResult<PlayFabResponse> PlayFabAPI_Events::LogEvent(const std::string& eventName, const nlohmann::json& body) {
  // The body becomes text here, so later changes to it do not reach the request. By default dump
  // throws on a string that is not valid UTF-8, before anything is sent.
  return SendRequest<PlayFabResponse>(&Server::WritePlayerEvent, eventName, body.dump());
}

AsyncResult<PlayFabInventoryResponse> PlayFabAPI_Inventory::GetInventory() {
  return SendRequest<PlayFabInventoryResponse>(&Server::GetInventory);
}

AsyncResult<PlayFabCatalogResponse> PlayFabAPI_Inventory::GetCatalog() {
  return SendRequest<PlayFabCatalogResponse>(&Server::GetCatalog);
}

AsyncResult<PlayFabPurchaseResponse> PlayFabAPI_Inventory::PurchaseItem(const backend::CatalogItem& item,
                                                                        const std::string& currency) {
  // Checked before the request is made, so the exception reaches the caller directly and not
  // through the result. It also ensures that the lookup of the price below finds an entry.
  if (!item.prices.contains(currency)) {
    throw std::logic_error(
        fmt::format("Item {} ({}) has no price for currency '{}'", item.displayName, item.itemId, currency));
  }
  // The price sent is the one in the caller's copy of the item.
  return SendRequest<PlayFabPurchaseResponse>(&Server::PurchaseItem, item.itemId, currency, item.prices.at(currency));
}

AsyncResult<std::optional<backend::CouponResult>> PlayFabAPI_Inventory::UseCoupon(const std::string& couponCode) {
  const std::string catalogVersion = "1";
  const AsyncResult<std::optional<backend::CouponResult>> result;
  const auto onAnswer = [result](backend::Outcome<backend::CouponResult> coupon) {
    // The error is dropped here, so the caller learns that the coupon failed but not why. An
    // optional has no WasSuccessful, so this call cannot go through ErrorCheckCall.
    result.Complete(coupon.error ? std::nullopt : std::optional(std::move(coupon.value)));
  };
  BackendClient().Call(&Server::RedeemCoupon, onAnswer, catalogVersion, couponCode);
  return result;
}

PlayFabAPI_Leaderboards::Result PlayFabAPI_Leaderboards::GetLeaderboardTop(const std::string& statistic, int maxCount) {
  return SendRequest<PlayFabLeaderboardResponse>(&Server::GetLeaderboard, statistic, 0, maxCount);
}

PlayFabAPI_Leaderboards::Result PlayFabAPI_Leaderboards::GetLeaderboardAroundPlayer(const std::string& statistic,
                                                                                    int maxCount) {
  // The player at the centre is the one logged in, named by the id that the authentication part
  // holds.
  return SendRequest<PlayFabLeaderboardResponse>(&Server::GetLeaderboardAroundPlayer, statistic, maxCount,
                                                 PlayFabAPI::Authentication::PlayFabUserId());
}

PlayFabAPI_Leaderboards::Result PlayFabAPI_Leaderboards::GetFriendsLeaderboard(const std::string& statistic,
                                                                               int maxCount) {
  return SendRequest<PlayFabLeaderboardResponse>(&Server::GetFriendLeaderboard, statistic, maxCount);
}

AsyncResult<PlayFabAccountInfoResponse> PlayFabAPI_User::GetAccountInfo(const std::string& playerId) {
  return SendRequest<PlayFabAccountInfoResponse>(
      &Server::GetAccountInfo, playerId.empty() ? PlayFabAPI::Authentication::PlayFabUserId() : playerId);
}

AsyncResult<PlayFabAccountInfoResponse> PlayFabAPI_User::GetAccountInfoByName(const std::string& displayName) {
  return SendRequest<PlayFabAccountInfoResponse>(&Server::GetAccountInfoByName, displayName);
}

AsyncResult<PlayFabDisplayNameResponse> PlayFabAPI_User::UpdateDisplayName(const std::string& newName) {
  // Compares the name with its own cuts. If cutting to 2 characters changes nothing, it is too
  // short: "Al" and the empty name fail, while "Ali" becomes "Al" and passes. If cutting to 25
  // changes it, it is too long.
  if (FirstCharacters(newName, kShortestName - 1) == newName || FirstCharacters(newName, kLongestName) != newName) {
    throw std::invalid_argument("Display name must have a length between 3 - 25");
  }
  return SendRequest<PlayFabDisplayNameResponse>(&Server::UpdateDisplayName, newName);
}

AsyncResult<PlayFabListFriendsResponse> PlayFabAPI_User::GetFriendsList() {
  return SendRequest<PlayFabListFriendsResponse>(&Server::GetFriendsList);
}

// Asks the service for the time, so the answer does not depend on the device's clock.
AsyncResult<PlayFabServerUTCTimeResponse> PlayFabAPI_Utilities::GetServerUTCTime() {
  return SendRequest<PlayFabServerUTCTimeResponse>(&Server::GetTime);
}

}  // namespace game
