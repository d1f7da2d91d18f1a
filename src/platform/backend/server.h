// The back end's operations, as the client's worker thread calls them.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/records.h"

namespace platform::backend {

// What every request carries.
struct Caller {
  std::string titleId;
  // Empty before a login.
  std::string ticket;
  // UTC, when the request was made.
  engine::DateTime now;
};

// Each blocks until it is done, and reports a failure by throwing an Error. All but the logins, registration and
// recovery need a valid ticket; of other players they give only what is public.
class Server {
 public:
  using Text = const std::string&;
  using Entries = std::vector<LeaderboardEntry>;

  virtual ~Server() = default;

  // Creates the account when there is none.
  virtual Session LoginWithCustomId(const Caller& caller, Text customId) = 0;
  virtual Session LoginWithEmail(const Caller& caller, Text email, Text password) = 0;
  virtual Session LoginWithProvider(const Caller& caller, Provider provider, Text token, Text titleId,
                                    bool createAccount) = 0;
  // Takes the identity away from any other account.
  virtual Done LinkProvider(const Caller& caller, Provider provider, Text token) = 0;
  virtual Done AddUsernamePassword(const Caller& caller, Text username, Text email, Text password) = 0;
  virtual Done RegisterUser(const Caller& caller, Text email, Text password) = 0;
  virtual Done SendAccountRecoveryEmail(const Caller& caller, Text email) = 0;

  virtual AccountInfo GetAccountInfo(const Caller& caller, Text playerId) = 0;
  virtual AccountInfo GetAccountInfoByName(const Caller& caller, Text displayName) = 0;
  virtual std::string UpdateDisplayName(const Caller& caller, Text displayName) = 0;
  virtual std::vector<PlayerProfile> GetFriendsList(const Caller& caller) = 0;

  // An empty id means the caller.
  virtual PlayerData GetPlayerData(const Caller& caller, const std::vector<std::string>& keys, Text playerId) = 0;
  virtual DataUpdate UpdatePlayerData(const Caller& caller, Text key, Text value, Permission permission) = 0;
  virtual Done UpdateStatistic(const Caller& caller, Text name, int value) = 0;
  virtual Done WritePlayerEvent(const Caller& caller, Text name, Text bodyJson) = 0;

  // Best first.
  virtual Entries GetLeaderboard(const Caller& caller, Text statistic, int startPosition, int maxCount) = 0;
  // A player without the statistic comes last.
  virtual Entries GetLeaderboardAroundPlayer(const Caller& caller, Text statistic, int maxCount, Text playerId) = 0;
  virtual Entries GetFriendLeaderboard(const Caller& caller, Text statistic, int maxCount) = 0;

  virtual EntityObjects GetObjects(const Caller& caller, const EntityKey& entity) = 0;
  // Answers the entity's profile version.
  virtual int SetObject(const Caller& caller, const EntityKey& entity, Text name, Text dataJson) = 0;
  virtual EntityFiles GetFiles(const Caller& caller, const EntityKey& entity) = 0;
  virtual Bytes Download(const Caller& caller, Text downloadUrl) = 0;

  virtual Inventory GetInventory(const Caller& caller) = 0;
  virtual std::vector<CatalogItem> GetCatalog(const Caller& caller) = 0;
  virtual std::vector<ItemInstance> PurchaseItem(const Caller& caller, Text itemId, Text currency, int price) = 0;
  virtual CouponResult RedeemCoupon(const Caller& caller, Text catalogVersion, Text code) = 0;

  virtual engine::DateTime GetTime(const Caller& caller) = 0;

  // What the operations met and worked around, for the log, which only the main thread may write. Each finding comes
  // once: the same data is met again at every request, such as each refresh of a list.
  std::vector<std::string> TakeNotes() {
    const std::scoped_lock lock(notesMutex_);
    return std::exchange(notes_, {});
  }

 protected:
  void Note(std::string line) {
    const std::scoped_lock lock(notesMutex_);
    if (noted_.insert(line).second) notes_.push_back(std::move(line));
  }

 private:
  std::mutex notesMutex_;
  std::vector<std::string> notes_;
  std::set<std::string, std::less<>> noted_;
};

}  // namespace platform::backend
