// The back end carried out on a SQLite file, which several running games may share.
#pragma once

#include <functional>
#include <map>
#include <span>

#include "engine/base/data.h"
#include "platform/backend/server.h"
#include "platform/desktop/backend/database.h"

namespace platform::backend {

// A player that every database has from its first login on.
struct BuiltInPlayer {
  std::string id, displayName;
  std::map<std::string, int> statistics;
  std::map<std::string, std::string> publicData;
};

// What the game reads of a built-in player, which this back end stores without knowing it. The file is ours, so a name
// or a key in it that nothing reads stops the load.
struct BuiltInPlayerReader {
  // Every statistic that the game asks for: a player under a misspelt one would be on no board.
  std::span<const std::string_view> statistics;
  // Reads one public value as its user will.
  std::function<void(std::string_view key, const engine::Data& value)> readPublic;
};

// From an asset: a list of {"id", "name", "statistics": {...}, "publicData": {key: any JSON}}. Read once a run, so the
// start's check and the back end share one reading.
const std::vector<BuiltInPlayer>& LoadBuiltInPlayers(std::string_view path, const BuiltInPlayerReader& reader);

class SqliteServer : public Server {
 public:
  SqliteServer(std::filesystem::path file, std::vector<BuiltInPlayer> builtInPlayers)
      : database_(std::move(file)), builtInPlayers_(std::move(builtInPlayers)) {}

  Session LoginWithCustomId(const Caller& caller, Text customId) override;
  Session LoginWithEmail(const Caller& caller, Text email, Text password) override;
  Session LoginWithProvider(const Caller& caller, Provider provider, Text token, Text titleId,
                            bool createAccount) override;
  Done LinkProvider(const Caller& caller, Provider provider, Text token) override;
  Done AddUsernamePassword(const Caller& caller, Text username, Text email, Text password) override;
  Done RegisterUser(const Caller& caller, Text email, Text password) override;
  Done SendAccountRecoveryEmail(const Caller& caller, Text email) override;
  AccountInfo GetAccountInfo(const Caller& caller, Text playerId) override;
  AccountInfo GetAccountInfoByName(const Caller& caller, Text displayName) override;
  std::string UpdateDisplayName(const Caller& caller, Text displayName) override;
  std::vector<PlayerProfile> GetFriendsList(const Caller& caller) override;

  PlayerData GetPlayerData(const Caller& caller, const std::vector<std::string>& keys, Text playerId) override;
  DataUpdate UpdatePlayerData(const Caller& caller, Text key, Text value, Permission permission) override;
  Done UpdateStatistic(const Caller& caller, Text name, int value) override;
  Done WritePlayerEvent(const Caller& caller, Text name, Text bodyJson) override;
  Entries GetLeaderboard(const Caller& caller, Text statistic, int startPosition, int maxCount) override;
  Entries GetLeaderboardAroundPlayer(const Caller& caller, Text statistic, int maxCount, Text playerId) override;
  Entries GetFriendLeaderboard(const Caller& caller, Text statistic, int maxCount) override;
  EntityObjects GetObjects(const Caller& caller, const EntityKey& entity) override;
  int SetObject(const Caller& caller, const EntityKey& entity, Text name, Text dataJson) override;
  EntityFiles GetFiles(const Caller& caller, const EntityKey& entity) override;
  Bytes Download(const Caller& caller, Text downloadUrl) override;
  Inventory GetInventory(const Caller& caller) override;
  std::vector<CatalogItem> GetCatalog(const Caller& caller) override;
  std::vector<ItemInstance> PurchaseItem(const Caller& caller, Text itemId, Text currency, int price) override;
  CouponResult RedeemCoupon(const Caller& caller, Text catalogVersion, Text code) override;
  engine::DateTime GetTime(const Caller& caller) override;

 private:
  // Each runs the work as one transaction, given the id of the logged-in player.
  template <class Work>
  auto ReadAs(const Caller& caller, Work work) {
    return database_.Read([&] { return work(Authenticate(caller)); });
  }
  template <class Work>
  auto WriteAs(const Caller& caller, Work work) {
    return database_.Write([&] { return work(Authenticate(caller)); });
  }

  // Inside a transaction.
  std::string Authenticate(const Caller& caller);
  std::string CreatePlayer();
  void AddBuiltInPlayers(engine::DateTime now);
  void SetEmailLogin(Text player, Text email, Text passwordHash);
  AccountInfo Account(Text player, const std::vector<Database::Row>& found) const;
  DataUpdate StoreData(Text player, Text key, Text value, Permission permission, engine::DateTime now);
  void StoreStatistic(Text player, Text name, int value);
  // Everyone with the statistic, and `alsoPlayer` in any case.
  Entries Standings(Text statistic, Text alsoPlayer = {});
  ItemInstance Grant(Text player, Text itemId);
  // Judged by the shipped list, as any player can write the shared file's own mark.
  bool IsBuiltIn(Text player) const;

  Session OpenSession(Text player, bool newlyCreated);

  Database database_;
  std::vector<BuiltInPlayer> builtInPlayers_;
  // Players by ticket. A login lasts as long as the process.
  std::map<std::string, std::string> sessions_;
};

}  // namespace platform::backend
