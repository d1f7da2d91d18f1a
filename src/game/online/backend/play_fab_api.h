// The game's facade over the back end: PlayFabAPI::Leaderboards::GetLeaderboardTop(...).
#pragma once

#include "game/core/async/coroutine_extensions.h"
#include "game/online/backend/play_fab_authentication.h"

namespace game {

// Every operation below throws backend::NotLoggedIn without a login. A failure of the service comes back in the result.

class PlayFabAPI_Entity {
 public:
  static AsyncResult<PlayFabGetEntityObjectResponse> GetEntityObjects(const backend::EntityKey& entity);
  static AsyncResult<PlayFabGetEntityFileResponse> GetEntityFilesMetadata(const backend::EntityKey& entity);
  // Each gives none when the download fails.
  static AsyncResult<std::optional<backend::Bytes>> DownloadEntityFile(const std::string& address);
  static AsyncResult<std::optional<std::string>> DownloadEntityTextFile(const std::string& address);
  // None too for a text that is empty or no JSON.
  static AsyncResult<JsonValue> DownloadEntityJSON(const std::string& address);
};

class PlayFabAPI_Events {
 public:
  static AsyncResult<PlayFabResponse> LogEvent(const std::string& eventName, const nlohmann::json& body);
};

class PlayFabAPI_Inventory {
 public:
  static AsyncResult<PlayFabInventoryResponse> GetInventory();
  static AsyncResult<PlayFabCatalogResponse> GetCatalog();
  // Throws std::logic_error when the item has no price in that currency.
  static AsyncResult<PlayFabPurchaseResponse> PurchaseItem(const backend::CatalogItem& item,
                                                           const std::string& currency);
  static AsyncResult<std::optional<backend::CouponResult>> UseCoupon(const std::string& couponCode);
};

class PlayFabAPI_Leaderboards {
 public:
  using Result = AsyncResult<PlayFabLeaderboardResponse>;

  static Result GetLeaderboardTop(const std::string& statistic, int maxCount);
  static Result GetLeaderboardAroundPlayer(const std::string& statistic, int maxCount);
  static Result GetFriendsLeaderboard(const std::string& statistic, int maxCount);
};

class PlayFabAPI_User {
 public:
  static constexpr int kShortestName = 3, kLongestName = 25;

  // An empty id means the player's own.
  static AsyncResult<PlayFabAccountInfoResponse> GetAccountInfo(const std::string& playerId = {});
  static AsyncResult<PlayFabAccountInfoResponse> GetAccountInfoByName(const std::string& displayName);
  // Throws std::invalid_argument for a name of too few or too many characters.
  static AsyncResult<PlayFabDisplayNameResponse> UpdateDisplayName(const std::string& newName);
  static AsyncResult<PlayFabListFriendsResponse> GetFriendsList();
};

class PlayFabAPI_Utilities {
 public:
  static AsyncResult<PlayFabServerUTCTimeResponse> GetServerUTCTime();
};

class PlayFabAPI {
 public:
  using Authentication = PlayFabAPI_Authentication;
  using Entity = PlayFabAPI_Entity;
  using Events = PlayFabAPI_Events;
  using Inventory = PlayFabAPI_Inventory;
  using Leaderboards = PlayFabAPI_Leaderboards;
  using User = PlayFabAPI_User;
  using Utilities = PlayFabAPI_Utilities;

  // Repeats after the first failed attempt.
  static constexpr int RetryCount = 3;

  // Makes attempts, a frame apart, until one succeeds or the retries run out, and completes with the last response.
  // An allowed error is final at once. `wasSuccessful` can fail a response that has no error, and `getError` say why.
  template <class T>
  static AsyncResult<T> ErrorCheckCall(std::function<AsyncResult<T>()> call,
                                       std::vector<backend::ErrorCode> allowedErrors = {},
                                       bool skipRetryOnError = false, std::function<bool(const T&)> wasSuccessful = {},
                                       std::function<std::string(const T&)> getError = {}) {
    const Retry<T> retry{std::move(call),          std::move(allowedErrors), skipRetryOnError,
                         std::move(wasSuccessful), std::move(getError),      {}};
    retry.Attempt(0);
    return retry.result;
  }

 private:
  template <class T>
  struct Retry {
    std::function<AsyncResult<T>()> call;
    std::vector<backend::ErrorCode> allowedErrors;
    bool skipRetryOnError;
    std::function<bool(const T&)> wasSuccessful;
    std::function<std::string(const T&)> getError;
    AsyncResult<T> result;

    void Attempt(int number) const {
      call().OnComplete([*this, number](const T& response) { Judge(response, number); });
    }
    void Judge(const T& response, int number) const {
      const bool failed = !response.WasSuccessful() || (wasSuccessful && !wasSuccessful(response));
      const bool allowed = response.Error && std::ranges::count(allowedErrors, response.Error->code) > 0;
      if (!failed || skipRetryOnError || allowed) return result.Complete(response);

      Log::Error("PlayFab error: {}", !response.Error && getError ? getError(response) : response.ErrorReport());
      if (number < RetryCount) return ScheduleRetry(number + 1, [*this, number] { Attempt(number + 1); });
      result.Complete(response);
      ReportConnectionFailure();
    }
  };

  static void ScheduleRetry(int number, Action attempt);
  static void ReportConnectionFailure();
};

}  // namespace game
