// The SQLite back end's player data, leaderboards, entities and economy.
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/numbers.h"
#include "platform/desktop/backend/sqlite_server.h"
#include "platform/random_id.h"

namespace platform::backend {
namespace {

// Followed by the file's row number.
constexpr std::string_view kFileAddress = "backend-file:";

// A player owns two entities, the master account and the title player, and both carry the player's
// own id. The type has to match as well, so an entity of another type that shares the id is not
// theirs.
bool Owns(const std::string& player, const EntityKey& entity) {
  return entity.id == player && (entity.type == kMasterAccountEntity || entity.type == kTitlePlayerEntity);
}

// The title's entity is readable by every player whatever its id, and anything else only by its
// owner. It reports refusal by throwing, so callers run it before they hand out a row's content.
void RequireReadable(const std::string& player, const EntityKey& entity) {
  if (entity.type != kTitleEntity && !Owns(player, entity)) {
    throw Error{ErrorCode::NotAuthorised, "The entity belongs to someone else"};
  }
}

// Cuts a window out of the list, with `first` counted from 0. Bounds outside the list shorten the
// result instead of failing: of 10 entries, first 8 and maxCount 5 give the last two. A negative
// `first` starts at 0 and still gets the full count, which GetLeaderboardAroundPlayer relies on.
Server::Entries Page(const Server::Entries& all, int first, int maxCount) {
  const int size = static_cast<int>(all.size());
  first = std::clamp(first, 0, size);
  return {all.begin() + first, all.begin() + first + std::clamp(maxCount, 0, size - first)};
}

}  // namespace

PlayerData SqliteServer::GetPlayerData(const Caller& caller, const std::vector<std::string>& keys, Text playerId) {
  return ReadAs(caller, [&](Text player) {
    // An empty id means the caller's own data.
    Text owner = playerId.empty() ? player : playerId;
    PlayerData data;
    for (Text key : keys) {
      // The last parameter is the caller, not the owner: players see all of their own keys but
      // only the public ones of others. A key that is missing or hidden is left out of the result
      // without an error.
      for (const auto& row : database_.Query(
               "SELECT value, updated, public FROM player_data WHERE player = ? AND key = ? AND (public OR player = ?)",
               {owner, key, player})) {
        data[key] = {row.Text(0), row.Time(1), row.Int(2) ? Permission::Public : Permission::Private};
      }
    }
    return data;
  });
}

DataUpdate SqliteServer::UpdatePlayerData(const Caller& caller, Text key, Text value, Permission permission) {
  return WriteAs(caller, [&](Text player) { return StoreData(player, key, value, permission, caller.now); });
}

Done SqliteServer::UpdateStatistic(const Caller& caller, Text name, int value) {
  return WriteAs(caller, [&](Text player) {
    StoreStatistic(player, name, value);
    return Done{};
  });
}

Done SqliteServer::WritePlayerEvent(const Caller& caller, Text name, Text bodyJson) {
  return WriteAs(caller, [&](Text player) {
    database_.Query("INSERT INTO events VALUES (?, ?, ?, ?)", {player, name, bodyJson, caller.now});
    return Done{};
  });
}

Server::Entries SqliteServer::GetLeaderboard(const Caller& caller, Text statistic, int startPosition, int maxCount) {
  return ReadAs(caller, [&](Text) { return Page(Standings(statistic), startPosition, maxCount); });
}

Server::Entries SqliteServer::GetLeaderboardAroundPlayer(const Caller& caller, Text statistic, int maxCount,
                                                         Text playerId) {
  return ReadAs(caller, [&](Text) {
    // Naming the player here keeps one who has no value in the list, so not finding the id below
    // means that the player does not exist, not that there is no score.
    const Entries all = Standings(statistic, playerId);
    const auto own = std::ranges::find(all, playerId, &LeaderboardEntry::playerId);
    if (own == all.end()) throw Error{ErrorCode::AccountNotFound, "There is no such player"};
    const int count = std::max(maxCount, 0);
    // Puts the player in the middle, but slides the window back at the end of the list so that it
    // stays full. With 10 entries and a count of 5, index 9 gives min(7, 5), so indexes 5 to 9 are
    // shown. Index 1 gives -1, which Page raises to 0.
    return Page(all, std::min<int>(own - all.begin() - count / 2, std::ssize(all) - count), count);
  });
}

Server::Entries SqliteServer::GetFriendLeaderboard(const Caller& caller, Text statistic, int maxCount) {
  return ReadAs(caller, [&](Text player) {
    Entries circle;
    for (LeaderboardEntry& entry : Standings(statistic)) {
      // The caller belongs to the circle without a row in friends. Like anyone else, a caller
      // without a value is not in the standings and so is not listed.
      if (entry.playerId == player ||
          database_.Any("SELECT 1 FROM friends WHERE player = ? AND friend = ?", {player, entry.playerId})) {
        // Ranks are counted anew within the circle: overall positions 3, 8 and 20 become 1, 2 and
        // 3. The size is read before the entry is added, hence the 1.
        entry.position = static_cast<int>(circle.size()) + 1;
        circle.push_back(std::move(entry));
      }
    }
    return Page(circle, 0, maxCount);
  });
}

EntityObjects SqliteServer::GetObjects(const Caller& caller, const EntityKey& entity) {
  return ReadAs(caller, [&](Text player) {
    RequireReadable(player, entity);
    EntityObjects objects;
    for (const auto& row : database_.Query("SELECT name, data FROM objects WHERE entity_type = ? AND entity_id = ?",
                                           {entity.type, entity.id})) {
      objects[row.Text(0)] = {row.Text(0), row.Text(1)};
    }
    return objects;
  });
}

int SqliteServer::SetObject(const Caller& caller, const EntityKey& entity, Text name, Text dataJson) {
  return WriteAs(caller, [&](Text player) {
    // Writing is stricter than reading: the title's entity passes RequireReadable but is refused
    // here.
    if (!Owns(player, entity)) throw Error{ErrorCode::NotAuthorised, "Players may write only their own entities"};
    database_.Query(
        "INSERT INTO objects (entity_type, entity_id, name, data) VALUES (?, ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET data = excluded.data, version = version + 1",
        {entity.type, entity.id, name, dataJson});
    // The number returned is for the whole entity, the sum over its objects. With objects at
    // versions 2 and 3, overwriting the first returns 6. The row just written guarantees that the
    // sum is not null.
    return database_
        .Query("SELECT sum(version) FROM objects WHERE entity_type = ? AND entity_id = ?", {entity.type, entity.id})
        .at(0)
        .Int(0);
  });
}

EntityFiles SqliteServer::GetFiles(const Caller& caller, const EntityKey& entity) {
  return ReadAs(caller, [&](Text player) {
    RequireReadable(player, entity);
    EntityFiles files;
    for (const auto& row :
         database_.Query("SELECT name, rowid, content, modified FROM files WHERE entity_type = ? AND entity_id = ?",
                         {entity.type, entity.id})) {
      // The address is the prefix and the row number, such as "backend-file:7", which Download
      // takes apart again. Digest and size are worked out from the stored content on each call, so
      // they cannot disagree with it.
      files[row.Text(0)] = {row.Text(0), std::string(kFileAddress) + row.Text(1), Digest(row.Text(2)),
                            static_cast<int>(row.Text(2).size()), row.Time(3)};
    }
    return files;
  });
}

Bytes SqliteServer::Download(const Caller& caller, Text downloadUrl) {
  return ReadAs(caller, [&](Text player) {
    const auto number = downloadUrl.starts_with(kFileAddress)
                            ? engine::ParseInt(downloadUrl.substr(kFileAddress.size()))
                            : std::nullopt;
    // An address with the wrong prefix or no readable number becomes row -1, which SQLite does not
    // hand out by itself, so it ends in the same NotFound as a file that is gone.
    const auto found =
        database_.Query("SELECT entity_id, entity_type, content FROM files WHERE rowid = ?", {number.value_or(-1)});
    if (found.empty()) throw Error{ErrorCode::NotFound, "There is no file at that address"};
    // Knowing an address gives no right to the file. The row says whose it is, so this check can
    // come only after the query, and must come before the content is returned.
    RequireReadable(player, {found[0].Text(0), found[0].Text(1)});
    return Bytes(found[0].Text(2).begin(), found[0].Text(2).end());
  });
}

Inventory SqliteServer::GetInventory(const Caller& caller) {
  return ReadAs(caller, [&](Text player) {
    Inventory inventory;
    for (const auto& row : database_.Query("SELECT id, item FROM owned_items WHERE player = ? ORDER BY id", {player})) {
      inventory.items.push_back({row.Text(0), row.Text(1)});
    }
    for (const auto& row : database_.Query("SELECT currency, amount FROM balances WHERE player = ?", {player})) {
      inventory.balances[row.Text(0)] = row.Int(1);
    }
    return inventory;
  });
}

std::vector<CatalogItem> SqliteServer::GetCatalog(const Caller& caller) {
  return ReadAs(caller, [&](Text) {
    std::vector<CatalogItem> catalog;
    for (const auto& row : database_.Query("SELECT item, display_name, custom_data FROM catalog ORDER BY item")) {
      CatalogItem item{row.Text(0), row.Text(1), {}, row.Text(2)};
      // An item without any price stays in the catalog with an empty price list. PurchaseItem then
      // refuses it, for it needs a matching row in prices.
      for (const auto& price : database_.Query("SELECT currency, price FROM prices WHERE item = ?", {item.itemId})) {
        item.prices[price.Text(0)] = price.Int(1);
      }
      catalog.push_back(std::move(item));
    }
    return catalog;
  });
}

std::vector<ItemInstance> SqliteServer::PurchaseItem(const Caller& caller, Text itemId, Text currency, int price) {
  return WriteAs(caller, [&](Text player) {
    // The price comes from the caller and is only compared with the stored one, so a purchase made
    // from an outdated catalog fails instead of charging a different amount.
    if (!database_.Any("SELECT 1 FROM prices WHERE item = ? AND currency = ? AND price = ?",
                       {itemId, currency, price})) {
      throw Error{ErrorCode::WrongPrice, "The item is not for sale at that price"};
    }
    // Test and payment are one statement: a row comes back only if the balance covered the price.
    // A balance of 60 pays 60 and is left at 0, while 50, or no balance row at all, changes
    // nothing and throws. A free item skips this, so it needs no balance row.
    if (price > 0 && !database_.Any("UPDATE balances SET amount = amount - ?1 "
                                    "WHERE player = ?2 AND currency = ?3 AND amount >= ?1 RETURNING amount",
                                    {price, player, currency})) {
      throw Error{ErrorCode::InsufficientFunds, "The balance is too low"};
    }
    return std::vector{Grant(player, itemId)};
  });
}

CouponResult SqliteServer::RedeemCoupon(const Caller& caller, Text catalogVersion, Text code) {
  return WriteAs(caller, [&](Text player) {
    CouponResult result;
    // Deleting the coupon is what reads it, so a second attempt finds no row and nothing is
    // granted twice. If several rows share the code, each grants its item.
    for (const auto& row : database_.Query("DELETE FROM coupons WHERE catalog_version = ? AND code = ? RETURNING item",
                                           {catalogVersion, code})) {
      result.grantedItems.push_back(Grant(player, row.Text(0)));
    }
    if (result.grantedItems.empty()) throw Error{ErrorCode::NotFound, "There is no such coupon"};
    return result;
  });
}

engine::DateTime SqliteServer::GetTime(const Caller& caller) {
  // The same clock stamps player data and events, so a client can compare those times with this
  // one.
  return ReadAs(caller, [&](Text) { return caller.now; });
}

DataUpdate SqliteServer::StoreData(Text player, Text key, Text value, Permission permission, engine::DateTime now) {
  // The first write of a key inserts it and later ones replace value, permission and time
  // together. The version returned belongs to this key alone, unlike the sum in SetObject.
  const auto stored = database_.Query(
      "INSERT INTO player_data (player, key, value, public, updated) VALUES (?1, ?2, ?3, ?4, ?5) "
      "ON CONFLICT DO UPDATE SET value = ?3, public = ?4, updated = ?5, version = version + 1 RETURNING version",
      {player, key, value, permission == Permission::Public, now});
  return {stored.at(0).Int(0)};
}

void SqliteServer::StoreStatistic(Text player, Text name, int value) {
  // The new value replaces the old one even if it is lower; no best score is kept.
  database_.Query("INSERT OR REPLACE INTO statistics VALUES (?, ?, ?)", {player, name, value});
}

// The statistic's name is matched in the join, not in WHERE, so that `alsoPlayer` survives without
// a row. Equal values still get positions of their own, in the order of the players' rows: 50, 50
// and 30 rank 1, 2 and 3.
Server::Entries SqliteServer::Standings(Text statistic, Text alsoPlayer) {
  // Anyone may write the shared file, and SQLite orders text, reals and blobs above every integer: only whole numbers
  // are ranked, then any other value, as 0, then `alsoPlayer` without one.
  constexpr char kQuery[] =
      "SELECT id, display_name, value, typeof(value) FROM players "
      "LEFT JOIN statistics ON player = id AND name = ?1 WHERE value IS NOT NULL OR id = ?2 "
      "ORDER BY CASE typeof(value) WHEN 'integer' THEN 0 WHEN 'null' THEN 2 ELSE 1 END, "
      "CASE typeof(value) WHEN 'integer' THEN value END DESC, players.rowid";
  Entries entries;
  for (const auto& row : database_.Query(kQuery, {statistic, alsoPlayer})) {
    const std::string& type = row.Text(3);
    const bool whole = type == "integer";
    // Having no value at all is ordinary for `alsoPlayer` and is not noted.
    if (!whole && type != "null") {
      Note(fmt::format("The {} of player {} is {}, not a whole number, so it counts as 0", statistic, row.Text(0),
                       type));
    }
    entries.push_back({row.Text(0),
                       static_cast<int>(entries.size()) + 1,
                       whole ? row.Int(2) : 0,
                       {row.Text(0), row.Text(1), IsBuiltIn(row.Text(0))}});
  }
  return entries;
}

// Takes no payment and checks no right: PurchaseItem and RedeemCoupon settle that before they call
// it. The database assigns the instance's id.
ItemInstance SqliteServer::Grant(Text player, Text itemId) {
  const auto added =
      database_.Query("INSERT INTO owned_items (player, item) VALUES (?, ?) RETURNING id", {player, itemId});
  return {added.at(0).Text(0), itemId};
}

}  // namespace platform::backend
