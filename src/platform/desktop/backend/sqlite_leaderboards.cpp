// Best scores in the back end's file, shown on a sheet.
#include "platform/desktop/backend/sqlite_leaderboards.h"

#include "engine/base/log.h"
#include "platform/random_id.h"
#include "platform/services.h"
#include "platform/sheets.h"

namespace platform {
namespace {

// The player's own row is added when it lies below these.
constexpr int kPlacesShown = 9;

}  // namespace

// The prefix makes this digest differ from one taken of the bare id, as the custom id logins take
// theirs.
SqliteLeaderboards::SqliteLeaderboards(std::filesystem::path file, const std::string& deviceId)
    : database_(std::move(file)), deviceDigest_(Digest("leaderboards:" + deviceId)) {}

void SqliteLeaderboards::SignIn(bool /*interactive*/, Reply reply) {
  Ask(
      [this] {
        // The digest is unique in the table, so signing in again inserts nothing and the SELECT
        // finds the id given the first time.
        database_.Query("INSERT OR IGNORE INTO board_members (device_digest) VALUES (?)", {deviceDigest_});
        return database_.Query("SELECT id FROM board_members WHERE device_digest = ?", {deviceDigest_});
      },
      [this, reply = std::move(reply)](const std::optional<Rows>& rows) {
        // A failure leaves member_ as it was, so a device that signed in earlier still gets true.
        if (rows && !rows->empty()) member_ = rows->front().Int(0);
        reply(IsSignedIn());
      });
}

// A lower score changes nothing: with 50 stored, 30 keeps 50 and 70 replaces it. The statement
// gives back no rows, so the reply goes by whether there is an answer at all, not by its size. The
// member is taken at the call, so a score reported before the sign-in has been answered is refused
// and replies false.
void SqliteLeaderboards::ReportScore(const std::string& leaderboardId, int score, Reply reply) {
  Ask(
      [this, leaderboardId, score, member = member_] {
        if (!member) throw backend::Error{backend::ErrorCode::NotAuthenticated, "Nobody is signed in"};
        // A score that someone wrote as text would beat every number in max().
        return database_.Query(
            "INSERT INTO board_scores VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE "
            "SET score = CASE typeof(score) WHEN 'integer' THEN max(score, ?3) ELSE ?3 END",
            {leaderboardId, *member, score});
      },
      [reply = std::move(reply)](const std::optional<Rows>& rows) { reply(rows.has_value()); });
}

void SqliteLeaderboards::Show(const std::string& leaderboardId) {
  // While one sheet is being fetched, further calls are dropped, even for another board. The
  // answer clears the flag on failure too, or no sheet would open again.
  if (std::exchange(opening_, true)) return;
  Ask(
      [this, leaderboardId, member = member_.value_or(0)] {
        // Anyone may write the shared file, and SQLite orders any text above every integer: such a score comes
        // after the whole numbers, as 0.
        return database_.Query(
            "SELECT * FROM (SELECT row_number() OVER (ORDER BY typeof(score) = 'integer' DESC, "
            "CASE typeof(score) WHEN 'integer' THEN score END DESC, member) AS place, member, score, "
            "typeof(score) = 'integer' FROM board_scores WHERE board = ?) WHERE place <= ? OR member = ?",
            {leaderboardId, kPlacesShown, member});
      },
      [this](const std::optional<Rows>& rows) {
        opening_ = false;
        SheetRequest request{.name = sheet::kLeaderboard};
        if (!rows) request.fields["unavailable"] = "true";
        for (const auto& row : rows.value_or(Rows{})) {
          // The player's own row carries an empty name, by which the sheet can tell it. With
          // nobody signed in, member_ equals no id.
          const std::string player = row.Int(1) == member_ ? "" : row.Text(1);
          const bool whole = row.Int(3) != 0;
          if (!whole)
            engine::Log::Warning("The score of member {} is not a whole number, so it counts as 0", row.Text(1));
          request.rows.push_back({row.Text(0), player, std::to_string(whole ? row.Int(2) : 0)});
        }
        Service<Sheets>().Show(std::move(request));
      });
}

void SqliteLeaderboards::Ask(std::function<Rows()> query, std::function<void(const std::optional<Rows>&)> answer) {
  using Outcome = backend::Outcome<Rows>;
  worker_.Ask<Outcome>(
      [this, query = std::move(query)]() -> Outcome {
        // Every query, that of Show included, runs as a write transaction, so it takes the write
        // lock and needs the free disk room. The Error travels back as a value, to be logged with
        // the answer.
        try {
          return {std::nullopt, database_.Write(query)};
        } catch (const backend::Error& error) {
          return {error};
        }
      },
      [answer = std::move(answer)](Outcome outcome) {
        if (outcome.error) engine::Log::Warning("The leaderboard is not available: {}", outcome.error->Report());
        answer(outcome.error ? std::nullopt : std::optional(std::move(outcome.value)));
      });
}

}  // namespace platform
