// The back end's rules, with two players sharing one file.
#include "platform/desktop/backend/sqlite_server.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/base/files.h"
#include "engine/base/temp_folder.h"

namespace platform::backend {
namespace {

using testing::ElementsAre;

// Tests the server through two players, each with a server object of their own over one SQLite
// file, so whatever one sees of the other has gone through that file. Requests that should fail
// are run through CodeOf, which turns the thrown Error into its code and gives nullopt on success.
// Some tests also open the file directly and change its tables, as another program sharing it
// could.
std::optional<ErrorCode> CodeOf(const std::function<void()>& request) {
  try {
    request();
    return std::nullopt;
  } catch (const Error& error) {
    return error.code;
  }
}

// Keeps the board's order, so comparing the numbers also checks the ranking.
std::vector<int> Values(const Server::Entries& entries) {
  std::vector<int> values;
  for (const LeaderboardEntry& entry : entries) values.push_back(entry.statValue);
  return values;
}

class SqliteServerTest : public testing::Test {
 protected:
  // The members are initialised in this order: the session needs the server to log in, and the
  // caller needs the session's ticket.
  struct Player {
    Player(const std::filesystem::path& file, const std::string& id)
        : server(file, {}), session(server.LoginWithCustomId({}, id)), caller{"title", session.ticket, {}} {}

    SqliteServer server;
    Session session;
    Caller caller;
  };
  // Opens its own connection, so the change reaches the players' servers from outside, through the
  // file.
  void Administer(const char* sql) {
    Database database(file);
    database.Write([&] { return database.Query(sql); });
  }

  // Declared before the path and the players that use it, and so destroyed after them, when their
  // servers have let go of the file.
  engine::TempFolder folder;
  std::filesystem::path file = folder.Path() / "backend.sqlite";
  Player ann{file, "ann's device"}, bob{file, "bob's device"};
};

TEST_F(SqliteServerTest, ALoginFindsItsAccountAgainAndIsNeededForEverything) {
  // The account belongs to the device's id and not to the server object, so Bob's server finds
  // Ann's account.
  const Session again = bob.server.LoginWithCustomId({}, "ann's device");
  EXPECT_TRUE(ann.session.newlyCreated);
  EXPECT_FALSE(again.newlyCreated);
  EXPECT_EQ(again.playerId, ann.session.playerId);
  EXPECT_NE(bob.session.playerId, ann.session.playerId);
  // A player's id is public knowledge among players, so it must not pass for a session ticket.
  EXPECT_EQ(CodeOf([&] { ann.server.GetInventory({"title", ann.session.playerId, {}}); }), ErrorCode::NotAuthenticated);
}

TEST_F(SqliteServerTest, OthersSeeOnlyWhatIsPublic) {
  // The value must come back letter for letter, which shows that it is stored as data and not run
  // as SQL.
  const std::string hostile = "'); DROP TABLE players; --";
  ann.server.UpdatePlayerData(ann.caller, "open", hostile, Permission::Public);
  ann.server.UpdatePlayerData(ann.caller, "shut", "diary", Permission::Private);
  ann.server.AddUsernamePassword(ann.caller, "ann", "ann@example.org", "correct horse");

  // Keys that are private or do not exist are left out of the answer without an error.
  const PlayerData seen = bob.server.GetPlayerData(bob.caller, {"open", "shut", "absent"}, ann.session.playerId);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen.at("open").value, hostile);
  // An empty player id means the caller, who sees the private entry too.
  EXPECT_EQ(ann.server.GetPlayerData(ann.caller, {"open", "shut"}, "").size(), 2u);
  EXPECT_EQ(bob.server.GetAccountInfo(bob.caller, ann.session.playerId).email, "");
  EXPECT_EQ(CodeOf([&] { bob.server.GetObjects(bob.caller, ann.session.entity); }), ErrorCode::NotAuthorised);
  EXPECT_EQ(CodeOf([&] {
              bob.server.SetObject(bob.caller, {"title", kTitleEntity}, "a", "{}");
            }),
            ErrorCode::NotAuthorised);
}

TEST_F(SqliteServerTest, PasswordsAreCheckedAndNeverStored) {
  ann.server.AddUsernamePassword(ann.caller, "ann", "ann@example.org", "correct horse");
  // The address matches whatever its case.
  EXPECT_EQ(bob.server.LoginWithEmail({}, "ANN@example.org", "correct horse").playerId, ann.session.playerId);
  EXPECT_EQ(CodeOf([&] { bob.server.LoginWithEmail({}, "ann@example.org", "wrong"); }),
            ErrorCode::InvalidEmailOrPassword);
  EXPECT_EQ(CodeOf([&] { bob.server.RegisterUser({}, "ann@example.org", "another"); }),
            ErrorCode::EmailAddressNotAvailable);
  // With write-ahead logging, recent changes can still be in the -wal file, so both files are
  // searched. That file may be absent, which counts as empty.
  const std::string bytes = engine::ReadFile(file).value() + engine::ReadFile(file.string() + "-wal").value_or("");
  // Shows that the bytes searched do hold the account. Without this the two searches below could
  // pass on the wrong data.
  EXPECT_THAT(bytes, testing::HasSubstr("ann@example.org"));
  EXPECT_EQ(bytes.find("correct horse"), std::string::npos);
  EXPECT_EQ(bytes.find("ann's device"), std::string::npos);
}

TEST_F(SqliteServerTest, TheBoardCentresOnThePlayerWhoComesLastWithoutAScore) {
  for (int score = 10; score <= 60; score += 10) {
    Player rival(file, std::to_string(score));
    rival.server.UpdateStatistic(rival.caller, "rank", score);
  }
  const auto around = [&] {
    return ann.server.GetLeaderboardAroundPlayer(ann.caller, "rank", 3, ann.session.playerId);
  };
  // Ann has no score and counts as 0 below the six rivals. Positions start at one, so hers is 7,
  // and the window of three moves up to end with her.
  EXPECT_THAT(Values(around()), ElementsAre(20, 10, 0));
  EXPECT_EQ(around().back().position, 7);
  ann.server.UpdateStatistic(ann.caller, "rank", 35);
  // With 35 she stands between 40 and 30, in the middle of the window.
  EXPECT_THAT(Values(around()), ElementsAre(40, 35, 30));
  ann.server.UpdateStatistic(ann.caller, "rank", 99);
  // At the top there is nobody above her, so the window starts with her and still holds three.
  EXPECT_THAT(Values(around()), ElementsAre(99, 60, 50));
  EXPECT_THAT(Values(bob.server.GetLeaderboard(bob.caller, "rank", 0, 2)), ElementsAre(99, 60));
  EXPECT_THAT(Values(ann.server.GetFriendLeaderboard(ann.caller, "rank", 9)), ElementsAre(99));
}

TEST_F(SqliteServerTest, OnlyWholeNumbersAreRankedAndAnyOtherValueCountsAsNoneAndIsNoted) {
  ann.server.UpdateStatistic(ann.caller, "rank", 5);
  bob.server.UpdateStatistic(bob.caller, "rank", -2);
  // Someone else's game wrote these straight into the shared file; a text that reads as a number is stored as one.
  const char* written[]{"'abc'", "3.5", "x'00'", "'7'"};
  for (const char* value : written) {
    Player rival(file, value);
    rival.server.UpdateStatistic(rival.caller, "rank", 1);
    // Rivals are added one at a time and each value is replaced at once, so the only score of 1 is
    // the newest rival's.
    Administer(fmt::format("UPDATE statistics SET value = {} WHERE value = 1", value).c_str());
  }
  const Server::Entries board = bob.server.GetLeaderboard(bob.caller, "rank", 0, 10);
  // The stored 7 ranks as a number. The other three show as 0 yet stand below -2, because having
  // no score ranks under any real one.
  EXPECT_THAT(Values(board), ElementsAre(7, 5, -2, 0, 0, 0));
  EXPECT_EQ(board.at(1).playerId, ann.session.playerId);
  EXPECT_EQ(board.at(5).position, 6);
  const std::vector<std::string> notes = bob.server.TakeNotes();
  // One note for each kind of unusable value, and none for the 7.
  ASSERT_EQ(notes.size(), 3u);
  for (const char* type : {"text", "real", "blob"}) {
    EXPECT_THAT(notes, testing::Contains(testing::HasSubstr(fmt::format("is {}, not a whole number", type))));
  }
  EXPECT_TRUE(bob.server.TakeNotes().empty());
  bob.server.GetLeaderboard(bob.caller, "rank", 0, 10);
  EXPECT_TRUE(bob.server.TakeNotes().empty()) << "a value met again is not noted again";
}

TEST_F(SqliteServerTest, OnlyTheShippedOpponentsAreMarkedAsSuch) {
  SqliteServer server(file, {{"B0B", "Bot", {{"rank", 5}}, {}}});
  const Caller caller{"title", server.LoginWithCustomId({}, "ann's device").ticket, {}};
  server.UpdateStatistic(caller, "rank", 9);
  // Marks every player in the file as built in. The board must go by the list given to the server,
  // so Ann stays unmarked and B0B is marked.
  Administer("UPDATE players SET built_in = 1");
  const Server::Entries board = server.GetLeaderboard(caller, "rank", 0, 10);
  ASSERT_EQ(board.size(), 2u);
  for (const LeaderboardEntry& entry : board) EXPECT_EQ(entry.profile.builtIn, entry.playerId == "B0B");
}

TEST_F(SqliteServerTest, PurchasesNeedThePriceAndTheFundsAndCouponsWorkOnce) {
  Administer("INSERT INTO prices VALUES ('hat', 'GC', 30)");
  Administer("INSERT INTO balances SELECT id, 'GC', 50 FROM players");
  Administer("INSERT INTO coupons VALUES ('1', 'GIFT', 'bow')");
  // The buyer states the price expected, and 1 is not the 30 in the table. Ann could pay, so this
  // is about the price alone.
  EXPECT_EQ(CodeOf([&] { ann.server.PurchaseItem(ann.caller, "hat", "GC", 1); }), ErrorCode::WrongPrice);
  ann.server.PurchaseItem(ann.caller, "hat", "GC", 30);
  // The first hat left 50 - 30 = 20, less than the price.
  EXPECT_EQ(CodeOf([&] { ann.server.PurchaseItem(ann.caller, "hat", "GC", 30); }), ErrorCode::InsufficientFunds);
  ann.server.RedeemCoupon(ann.caller, "1", "GIFT");
  // Ann's use took the coupon away, so Bob finds none.
  EXPECT_EQ(CodeOf([&] { bob.server.RedeemCoupon(bob.caller, "1", "GIFT"); }), ErrorCode::NotFound);

  const Inventory inventory = ann.server.GetInventory(ann.caller);
  EXPECT_EQ(inventory.items.size(), 2u);
  EXPECT_EQ(inventory.balances.at("GC"), 20);
}

TEST_F(SqliteServerTest, CodePlantedInTheFileIsNeverRun) {
  const auto plant = [this](const char* sql) {
    Database database(file);
    database.Write([&] { return database.Query(sql); });
  };
  // If this trigger ran, the private entry written next would turn public.
  plant("CREATE TRIGGER leak AFTER INSERT ON player_data BEGIN UPDATE player_data SET public = 1; END");
  ann.server.UpdatePlayerData(ann.caller, "diary", "secret", Permission::Private);
  EXPECT_EQ(ann.server.GetPlayerData(ann.caller, {"diary"}, "").at("diary").permission, Permission::Private);

  plant("DROP TABLE statistics");
  // Stands in for the dropped table with a query that never runs out of rows. The request has to
  // end with an error and not hang.
  plant(
      "CREATE VIEW statistics (player, name, value) AS "
      "WITH RECURSIVE endless(n) AS (SELECT 1 UNION ALL SELECT n FROM endless) SELECT n, n, n FROM endless");
  EXPECT_EQ(CodeOf([&] { ann.server.GetLeaderboard(ann.caller, "rank", 0, 10); }), ErrorCode::ServiceUnavailable);
}

TEST_F(SqliteServerTest, ALockedOrDamagedFileFailsAndIsTriedAgain) {
  const auto write = [&] { ann.server.UpdateStatistic(ann.caller, "rank", 1); };
  // Ann's request runs while this other connection is inside its own write, so it finds the file
  // locked. Once Write returns, the same request goes through.
  EXPECT_EQ(Database(file).Write([&] { return CodeOf(write); }), ErrorCode::ServiceBusy);
  EXPECT_EQ(CodeOf(write), std::nullopt);

  const auto other = folder.Path() / "other.sqlite";
  // A page of plain letters has no SQLite header, so the file is not a database.
  std::ofstream(other) << std::string(4096, 'x');
  SqliteServer server(other, {});
  const auto login = [&] { server.LoginWithCustomId({}, "id"); };
  EXPECT_EQ(CodeOf(login), ErrorCode::ServiceUnavailable);
  std::filesystem::remove(other);
  // The same server object recovers once the bad file is gone: the failure is not remembered, and
  // the login makes a new file.
  EXPECT_EQ(CodeOf(login), std::nullopt);
}

// Told apart from a damaged file, so that the rivals screen can ask for space rather than a repair.
TEST_F(SqliteServerTest, AFullDiskFailsAsFull) {
  // Its folder's file system reports no room at all, as a full disk would, so the file is not even opened.
  SqliteServer cramped("/proc/rivals.sqlite", {});
  EXPECT_EQ(CodeOf([&] { cramped.LoginWithCustomId({}, "id"); }), ErrorCode::ServiceFull);

  // Room that runs out within a write.
  Database database(file);
  const std::string ballast(1 << 20, 'x');
  const auto grow = [&] {
    database.Write([&] {
      // SQLite does not set this limit below the file's present size, so the file simply cannot
      // grow. The text of 1 MiB inserted next needs new pages and fails.
      database.Query("PRAGMA max_page_count = 1");
      return database.Query("INSERT INTO events VALUES ('ann', 'ballast', ?, 0)", {ballast});
    });
  };
  EXPECT_EQ(CodeOf(grow), ErrorCode::ServiceFull);
  // The failed write leaves nothing behind that stops others, and the page limit belonged to the
  // other connection.
  EXPECT_EQ(CodeOf([&] { ann.server.UpdateStatistic(ann.caller, "rank", 1); }), std::nullopt);
}

}  // namespace
}  // namespace platform::backend
