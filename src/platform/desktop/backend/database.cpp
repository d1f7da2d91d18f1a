// The back end's SQLite file: its connection, its tables and its transactions.
#include "platform/desktop/backend/database.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/statvfs.h>

#include "engine/base/files.h"
#include "engine/base/numbers.h"

namespace platform::backend {
namespace {

// Another game's write takes milliseconds; a lock held for longer is reported instead of waited out.
constexpr int kBusyMilliseconds = 400;
constexpr int kSchemaVersion = 1;
// The file grows only while this much stays free on its disk, which it often shares with the save: the save, which
// matters more, then always has room for its two copies and their replacements.
constexpr unsigned long long kRoomKeptFree = 1 << 20;

// Times are milliseconds since 1970, in UTC. Logins are kept only as digests and password hashes.
constexpr char kSchema[] = R"(
CREATE TABLE IF NOT EXISTS players (
  id TEXT PRIMARY KEY, display_name TEXT NOT NULL UNIQUE, built_in INTEGER NOT NULL DEFAULT 0,
  custom_id_digest TEXT UNIQUE, username TEXT UNIQUE, email TEXT UNIQUE COLLATE NOCASE, password_hash TEXT);
CREATE TABLE IF NOT EXISTS friends (player TEXT, friend TEXT, PRIMARY KEY (player, friend));
CREATE TABLE IF NOT EXISTS statistics (player TEXT, name TEXT, value INTEGER NOT NULL, PRIMARY KEY (name, player));
CREATE TABLE IF NOT EXISTS player_data (
  player TEXT, key TEXT, value TEXT NOT NULL, public INTEGER NOT NULL, updated INTEGER NOT NULL,
  version INTEGER NOT NULL DEFAULT 1, PRIMARY KEY (player, key));
CREATE TABLE IF NOT EXISTS events (player TEXT, name TEXT, body TEXT, time INTEGER);
CREATE TABLE IF NOT EXISTS objects (
  entity_type TEXT, entity_id TEXT, name TEXT, data TEXT, version INTEGER NOT NULL DEFAULT 1,
  PRIMARY KEY (entity_type, entity_id, name));
CREATE TABLE IF NOT EXISTS files (
  entity_type TEXT, entity_id TEXT, name TEXT, content BLOB, modified INTEGER,
  PRIMARY KEY (entity_type, entity_id, name));
CREATE TABLE IF NOT EXISTS catalog (item TEXT PRIMARY KEY, display_name TEXT, custom_data TEXT);
CREATE TABLE IF NOT EXISTS prices (item TEXT, currency TEXT, price INTEGER CHECK (price >= 0), PRIMARY KEY (item, currency));
CREATE TABLE IF NOT EXISTS balances (player TEXT, currency TEXT, amount INTEGER, PRIMARY KEY (player, currency));
CREATE TABLE IF NOT EXISTS owned_items (id INTEGER PRIMARY KEY, player TEXT, item TEXT);
CREATE TABLE IF NOT EXISTS coupons (catalog_version TEXT, code TEXT, item TEXT, PRIMARY KEY (catalog_version, code, item));
CREATE TABLE IF NOT EXISTS board_members (id INTEGER PRIMARY KEY, device_digest TEXT NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS board_scores (board TEXT, member INTEGER, score INTEGER NOT NULL, PRIMARY KEY (board, member));
)";

}  // namespace

int Database::Row::Int(int column) const { return engine::ToInt(static_cast<double>(numbers_.at(column))); }

std::vector<Database::Row> Database::Query(const char* sql, std::initializer_list<Parameter> parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finaliser(statement, sqlite3_finalize);

  for (int index = 1; const Parameter& parameter : parameters) {
    Check(parameter.text ? sqlite3_bind_text64(statement, index, parameter.text->data(), parameter.text->size(),
                                               SQLITE_STATIC, SQLITE_UTF8)
                         : sqlite3_bind_int64(statement, index, parameter.number));
    ++index;
  }

  std::vector<Row> rows;
  for (int step = sqlite3_step(statement); step != SQLITE_DONE; step = sqlite3_step(statement)) {
    if (step != SQLITE_ROW) Check(step);
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.numbers_.push_back(sqlite3_column_int64(statement, column));
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      row.texts_.emplace_back(bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string());
    }
  }
  return rows;
}

void Database::RunTransaction(const char* begin, const std::function<void()>& work) {
  try {
    if (!connection_ || std::string_view(begin) != "BEGIN") KeepRoomFree();
    if (!connection_) Open();
    Execute(begin);
    work();
    Execute("COMMIT");
  } catch (...) {
    // Closing rolls back, and lets the next transaction find a file that has been mended or replaced meanwhile.
    connection_.reset();
    throw;
  }
}

void Database::Open() {
  // SQLite would open a pipe in the place of its file or of one beside it, and wait on it for good.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const std::filesystem::path file = file_.string() + suffix;
    std::error_code error;
    engine::OpenFile::Open(file, engine::FileAccess::Read, error);
    if (error.category() == engine::NotAFileCategory()) {
      throw Error{ErrorCode::ServiceUnavailable, fmt::format("{}: {}", file.string(), error.message())};
    }
  }
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(file_.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  connection_ = {connection, sqlite3_close};
  Check(result);
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
  // Other players write this file, so nothing in it may run as code: an endless view would hang the worker for good.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  Execute("PRAGMA trusted_schema = OFF; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");

  const int version = Query("PRAGMA user_version").at(0).Int(0);
  if (version > kSchemaVersion) throw Error{ErrorCode::ServiceUnavailable, file_.string() + " is from a later version"};
  if (version < kSchemaVersion) {
    Execute(fmt::format("BEGIN IMMEDIATE; {} PRAGMA user_version = {}; COMMIT", kSchema, kSchemaVersion).c_str());
  }
}

void Database::KeepRoomFree() const {
  struct statvfs disk {};
  const auto folder = file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
  if (statvfs(folder.c_str(), &disk) != 0) return;
  if (static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize >= kRoomKeptFree) return;
  throw Error{ErrorCode::ServiceFull, "Too little room is left on the disk", {{"file", {file_.string()}}}};
}

void Database::Execute(const char* sql) { Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

void Database::Check(int result) const {
  if (result == SQLITE_OK) return;
  const bool busy = result == SQLITE_BUSY || result == SQLITE_LOCKED;
  const bool full = result == SQLITE_FULL;
  throw Error{busy   ? ErrorCode::ServiceBusy
              : full ? ErrorCode::ServiceFull
                     : ErrorCode::ServiceUnavailable,
              sqlite3_errmsg(connection_.get()),
              {{"file", {file_.string()}}}};
}

}  // namespace platform::backend
