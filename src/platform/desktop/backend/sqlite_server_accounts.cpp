// The SQLite back end's logins and accounts.
#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <array>

#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "platform/desktop/backend/sqlite_server.h"
#include "platform/random_id.h"

namespace platform::backend {
namespace {

// Logs players in and keeps their accounts in the shared SQLite file. A login finds its player by
// a digest or an e-mail address and ends in OpenSession, which files a new ticket in sessions_.
// Calls made for a logged-in player go through ReadAs or WriteAs, where Authenticate turns that
// ticket into a player id inside the same transaction as the work. Refusals are thrown as an
// Error, which also rolls back what the transaction had written. Passwords are hashed and checked
// outside any transaction, so that the slow work holds no lock.
constexpr std::size_t kShortestPassword = 6;

// A new player is named from these by the order of joining. The lengths share no factor, so all pairs come up.
constexpr std::array kTitles{"Captain", "Major", "Admiral", "Colonel", "Sergeant", "General", "Marshal"};
constexpr std::array kSurnames{"Sprocket", "Bobbin",   "Marble", "Crayon", "Whistle", "Button",
                               "Domino",   "Pinwheel", "Tinker", "Rattle", "Jigsaw"};

// Both lists advance together: 0 is Captain Sprocket, 1 is Major Bobbin and 7 is Captain Pinwheel.
// After 7 * 11 = 77 names the pairs repeat with a number, so 77 is Captain Sprocket 2.
std::string NameForPlayer(std::size_t number) {
  const std::size_t round = number / (kTitles.size() * kSurnames.size());
  return fmt::format("{} {}{}", kTitles[number % kTitles.size()], kSurnames[number % kSurnames.size()],
                     round ? fmt::format(" {}", round + 1) : "");
}

// Slow on purpose, so do it before taking the write lock.
std::string HashPassword(const std::string& password) {
  if (password.size() < kShortestPassword) {
    throw Error{ErrorCode::InvalidParams, fmt::format("A password needs at least {} characters", kShortestPassword)};
  }
  // libsodium writes a zero-terminated text that holds the salt and the cost limits beside the
  // hash, so one column is enough to check a password later, even after the limits here change.
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (sodium_init() < 0 || crypto_pwhash_str(hash.data(), password.data(), password.size(),
                                             crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)) {
    throw Error{ErrorCode::ServiceUnavailable, "There is too little memory to hash a password"};
  }
  return hash.data();
}

// sodium_init gives 1 when it has already run, so only a negative result is a failure. A null hash
// is read from the file as an empty string, which no password matches.
bool PasswordMatches(const std::string& hash, const std::string& password) {
  return sodium_init() >= 0 && crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

[[noreturn]] void RefuseProvider(Provider provider) {
  throw Error{ErrorCode::ProviderUnavailable, fmt::format("This back end cannot check {} identities",
                                                          provider == Provider::Apple ? "Apple" : "Facebook")};
}

}  // namespace

const std::vector<BuiltInPlayer>& LoadBuiltInPlayers(std::string_view path, const BuiltInPlayerReader& reader) {
  return engine::Assets::Keep<std::vector<BuiltInPlayer>>(path, [path, &reader] {
    return engine::Assets::ReadInto(path, [&reader](const engine::Data& file) {
      std::vector<BuiltInPlayer> players;
      for (const engine::Data& entry : file.Items()) {
        BuiltInPlayer player{entry.Get<std::string>("id"), entry.Get<std::string>("name"), {}, {}};
        for (const auto& [name, value] : entry["statistics"].Members(reader.statistics)) {
          player.statistics[name] = value.As<int>();
        }
        for (const auto& [key, value] : entry["publicData"].Members()) {
          // Called only for its check: a value that the reader throws on ends the load here,
          // before any of it reaches the database. What is stored is the value's JSON text.
          reader.readPublic(key, value);
          player.publicData[key] = value.Dump();
        }
        players.push_back(std::move(player));
      }
      return players;
    });
  });
}

Session SqliteServer::LoginWithCustomId(const Caller& caller, Text customId) {
  if (customId.empty()) throw Error{ErrorCode::InvalidParams, "The custom id is empty"};
  const std::string digest = Digest(customId);
  // The search and the creation share one write transaction, so two games that log in with the
  // same new id cannot both create a player for it.
  const auto [player, created] = database_.Write([&] {
    // This comes before CreatePlayer, so that the search for a free name already sees the names of
    // the built-in players.
    AddBuiltInPlayers(caller.now);
    const auto found = database_.Query("SELECT id FROM players WHERE custom_id_digest = ?", {digest});
    if (!found.empty()) return std::pair(found[0].Text(0), false);
    const std::string id = CreatePlayer();
    database_.Query("UPDATE players SET custom_id_digest = ? WHERE id = ?", {digest, id});
    return std::pair(id, true);
  });
  // The ticket is made only after the commit, so a failed transaction leaves no session behind.
  return OpenSession(player, created);
}

Session SqliteServer::LoginWithEmail(const Caller&, Text email, Text password) {
  const auto found =
      database_.Read([&] { return database_.Query("SELECT id, password_hash FROM players WHERE email = ?", {email}); });
  if (found.empty()) throw Error{ErrorCode::AccountNotFound, "No account has that e-mail address"};
  if (!PasswordMatches(found[0].Text(1), password)) throw Error{ErrorCode::InvalidEmailOrPassword, "Wrong password"};
  return OpenSession(found[0].Text(0), false);
}

Session SqliteServer::LoginWithProvider(const Caller&, Provider provider, Text, Text, bool) {
  RefuseProvider(provider);
}

Done SqliteServer::LinkProvider(const Caller& caller, Provider provider, Text) {
  // A bad ticket is reported before the provider is refused. The lambda names Done as its result,
  // though it never returns, because Transact declares a variable of that type.
  return ReadAs(caller, [provider](Text) -> Done { RefuseProvider(provider); });
}

Done SqliteServer::AddUsernamePassword(const Caller& caller, Text username, Text email, Text password) {
  const std::string hash = HashPassword(password);
  return WriteAs(caller, [&](Text player) {
    if (database_.Any("SELECT 1 FROM players WHERE id = ? AND email IS NOT NULL", {player})) {
      throw Error{ErrorCode::AccountAlreadyLinked, "The account already has an e-mail address"};
    }
    // The column is unique anyway, but a broken constraint would surface from Check as
    // ServiceUnavailable instead of telling the player that the name is taken.
    if (database_.Any("SELECT 1 FROM players WHERE username = ?", {username})) {
      throw Error{ErrorCode::NameNotAvailable, "The user name is taken"};
    }
    SetEmailLogin(player, email, hash);
    database_.Query("UPDATE players SET username = ? WHERE id = ?", {username, player});
    return Done{};
  });
}

Done SqliteServer::RegisterUser(const Caller&, Text email, Text password) {
  const std::string hash = HashPassword(password);
  return database_.Write([&] {
    // CreatePlayer runs first, as an argument. When SetEmailLogin then refuses the address, the
    // rollback removes the new player too. No session is opened, so the caller still has to log
    // in.
    SetEmailLogin(CreatePlayer(), email, hash);
    return Done{};
  });
}

Done SqliteServer::SendAccountRecoveryEmail(const Caller&, Text) {
  throw Error{ErrorCode::ProviderUnavailable, "This back end has no mail service"};
}

AccountInfo SqliteServer::GetAccountInfo(const Caller& caller, Text playerId) {
  return ReadAs(caller, [&](Text player) {
    return Account(player, database_.Query("SELECT id, display_name, email FROM players WHERE id = ?", {playerId}));
  });
}

AccountInfo SqliteServer::GetAccountInfoByName(const Caller& caller, Text displayName) {
  return ReadAs(caller, [&](Text player) {
    return Account(
        player, database_.Query("SELECT id, display_name, email FROM players WHERE display_name = ?", {displayName}));
  });
}

std::string SqliteServer::UpdateDisplayName(const Caller& caller, Text displayName) {
  return WriteAs(caller, [&](Text player) {
    // Leaving out the player's own row lets them set the name they already have.
    if (database_.Any("SELECT 1 FROM players WHERE display_name = ? AND id != ?", {displayName, player})) {
      throw Error{ErrorCode::NameNotAvailable, "The display name is taken"};
    }
    database_.Query("UPDATE players SET display_name = ? WHERE id = ?", {displayName, player});
    return displayName;
  });
}

std::vector<PlayerProfile> SqliteServer::GetFriendsList(const Caller& caller) {
  return ReadAs(caller, [&](Text player) {
    std::vector<PlayerProfile> friends;
    // The join leaves out a friend who has no row in players. The order is by display name.
    for (const auto& row :
         database_.Query("SELECT id, display_name FROM friends JOIN players ON id = friend WHERE player = ? ORDER BY 2",
                         {player})) {
      friends.push_back({row.Text(0), row.Text(1), IsBuiltIn(row.Text(0))});
    }
    return friends;
  });
}

// The ticket lives in memory but the player in a file that others may change or replace, so a
// known ticket is refused once its player is gone. Call this inside the transaction that does the
// work.
std::string SqliteServer::Authenticate(const Caller& caller) {
  const auto session = sessions_.find(caller.ticket);
  if (session == sessions_.end() || !database_.Any("SELECT 1 FROM players WHERE id = ?", {session->second})) {
    throw Error{ErrorCode::NotAuthenticated, "The login is not valid"};
  }
  return session->second;
}

std::string SqliteServer::CreatePlayer() {
  // The count is only a starting point, as players can rename themselves. With three players the
  // first try is Colonel Crayon, and if somebody has that name, Sergeant Whistle. The caller's
  // write transaction keeps the name free until the insert.
  std::size_t number = database_.Query("SELECT count(*) FROM players WHERE NOT built_in").at(0).Int(0);
  while (database_.Any("SELECT 1 FROM players WHERE display_name = ?", {NameForPlayer(number)})) ++number;
  const std::string id = engine::ToUpper(RandomId(8));
  database_.Query("INSERT INTO players (id, display_name) VALUES (?, ?)", {id, NameForPlayer(number)});
  return id;
}

// Written at every login, so that a new version's opponents replace the old version's.
void SqliteServer::AddBuiltInPlayers(engine::DateTime now) {
  for (const BuiltInPlayer& player : builtInPlayers_) {
    // From the second login on the row is already there, and a plain INSERT would fail the whole
    // login.
    database_.Query("INSERT OR IGNORE INTO players (id, display_name, built_in) VALUES (?, ?, 1)",
                    {player.id, player.displayName});
    for (const auto& [name, value] : player.statistics) StoreStatistic(player.id, name, value);
    for (const auto& [key, value] : player.publicData) StoreData(player.id, key, value, Permission::Public, now);
  }
}

bool SqliteServer::IsBuiltIn(Text player) const {
  return std::ranges::find(builtInPlayers_, player, &BuiltInPlayer::id) != builtInPlayers_.end();
}

// Expects a player without an address: the search below does not leave out the player's own row.
// AddUsernamePassword checks for that first, and RegisterUser passes a new player.
void SqliteServer::SetEmailLogin(Text player, Text email, Text passwordHash) {
  const auto parts = engine::Split(email, '@');
  // Only the shape is checked: a@b passes, while a@b@c has three parts and @b an empty first one.
  if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) {
    throw Error{ErrorCode::InvalidParams, "That is no e-mail address"};
  }
  if (database_.Any("SELECT 1 FROM players WHERE email = ?", {email})) {
    throw Error{ErrorCode::EmailAddressNotAvailable, "The e-mail address belongs to another account"};
  }
  database_.Query("UPDATE players SET email = ?, password_hash = ? WHERE id = ?", {email, passwordHash, player});
}

// The query must select id, display name and e-mail address in that order. The address is filled
// in only when players ask about themselves; for anyone else it is empty.
AccountInfo SqliteServer::Account(Text player, const std::vector<Database::Row>& found) const {
  if (found.empty()) throw Error{ErrorCode::AccountNotFound, "There is no such player"};
  const Database::Row& row = found[0];
  return {row.Text(0), row.Text(1), row.Text(0) == player ? row.Text(2) : ""};
}

Session SqliteServer::OpenSession(Text player, bool newlyCreated) {
  Session session{RandomId(), player, {player, kTitlePlayerEntity}, newlyCreated};
  // Tickets from earlier logins of the same player stay valid, as each has its own entry.
  sessions_[session.ticket] = player;
  return session;
}

}  // namespace platform::backend
