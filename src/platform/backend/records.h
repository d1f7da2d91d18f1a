// What the back end's requests carry and its answers hold.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/clock.h"

namespace platform::backend {

enum class ErrorCode {
  InvalidParams = 1000,
  AccountNotFound = 1001,
  AccountBanned = 1002,
  InvalidEmailOrPassword = 1003,
  EmailAddressNotAvailable = 1006,
  AccountAlreadyLinked = 1011,
  AccountDeleted = 1322,
  NotAuthenticated = 2001,
  NotAuthorised,
  NotFound,
  NameNotAvailable,
  WrongPrice,
  InsufficientFunds,
  ProviderUnavailable,
  // The database is held by someone else for too long.
  ServiceBusy,
  // The database cannot be opened, or is damaged.
  ServiceUnavailable,
  // The database's disk has no room for it to grow.
  ServiceFull
};

struct Error {
  ErrorCode code = ErrorCode::ServiceUnavailable;
  std::string message;
  std::map<std::string, std::vector<std::string>> details{};

  std::string_view CodeName() const;
  // Empty when there are none.
  std::string DetailsText() const;
  // Name, message and details in one line.
  std::string Report() const;
};

template <class T>
struct Outcome {
  std::optional<Error> error;
  // Meaningful only without an error.
  T value{};
};

// The answer of a request that only succeeds or fails.
struct Done {};

struct EntityKey {
  std::string id, type;
  bool operator==(const EntityKey&) const = default;
};
inline constexpr char kTitleEntity[] = "title";
inline constexpr char kMasterAccountEntity[] = "player_master_account";
inline constexpr char kTitlePlayerEntity[] = "title_player_account";

struct Session {
  std::string ticket, playerId;
  EntityKey entity;
  bool newlyCreated = false;
};

enum class Provider { Apple, Facebook };

struct AccountInfo {
  std::string playerId, displayName;
  // Given only to the account's owner.
  std::string email;
};

struct PlayerProfile {
  std::string playerId, displayName;
  // One of the opponents that the game ships with.
  bool builtIn = false;
};

struct LeaderboardEntry {
  std::string playerId;
  // The best is 1.
  int position = 0;
  int statValue = 0;
  PlayerProfile profile;
};

enum class Permission { Private, Public };

struct DataRecord {
  std::string value;
  engine::DateTime lastUpdated;
  Permission permission = Permission::Private;
};
using PlayerData = std::map<std::string, DataRecord>;

struct DataUpdate {
  // How often the key has been written.
  int dataVersion = 0;
};

struct EntityObject {
  std::string name;
  // JSON text.
  std::string data;
};
using EntityObjects = std::map<std::string, EntityObject>;

struct EntityFile {
  std::string fileName, downloadUrl, checksum;
  int size = 0;
  engine::DateTime lastModified;
};
using EntityFiles = std::map<std::string, EntityFile>;
using Bytes = std::vector<std::uint8_t>;

struct CatalogItem {
  std::string itemId, displayName;
  // By currency code.
  std::map<std::string, int> prices;
  std::string customData;
};

struct ItemInstance {
  std::string instanceId, itemId;
};

struct Inventory {
  std::vector<ItemInstance> items;
  // By currency code.
  std::map<std::string, int> balances;
};

struct CouponResult {
  std::vector<ItemInstance> grantedItems;
};

}  // namespace platform::backend
