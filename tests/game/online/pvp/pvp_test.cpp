// Publishing an army, listing rivals and fighting them.
#include <gmock/gmock.h>

#include <fstream>

#include "engine/base/strings.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/global.h"
#include "game/core/master_manager.h"
#include "game/online/backend/play_fab_manager.h"
#include "game/online/pvp/pvp_manager.h"
#include "game/screens/pvp/ui_pvp_main.h"
#include "game/ui/ui_manager.h"
#include "monkey/damage.h"
#include "platform/desktop/backend/sqlite_server.h"
#include "support/game_test.h"

namespace game {
namespace {

// Plays the rival list end to end: publishing an army, reading other players' armies and setting
// up battles against them. The rivals live in a database file in a folder apart from the profile,
// so a second profile or a peer added by a test shares it with the running game. Tests put hostile
// or damaged data into that file and then check the list, the labels shown and the log.
class PvpTest : public test::GameTest {
 protected:
  PvpTest() { options.launch.backend = shared.Path() / "shared.sqlite"; }

  void OpenList(const test::SavedValues& more = {}) {
    BootToMenu(test::Undisturbed(4, more));
    Play("tap MainMenu/Pvp\nuntil PvpMain 5\nwait 0.5");
  }
  static const std::vector<PvpManager::Challenger>& Rivals() {
    return MasterManager::PvpManager().CurrentChallengers();
  }
  // Empty when no battle has been set up, which the tests also use to show that a fight did not
  // start.
  static std::vector<int> EnemyRanks() {
    std::vector<int> ranks;
    for (const auto& unit : playtest::UnitsOnField()) {
      if (!unit.player) ranks.push_back(unit.rank);
    }
    return ranks;
  }
  // Close to the largest 32-bit integer, 2,147,483,647, to stay above the other ranks.
  static constexpr int kPeerRank = 2'000'000'000;
  // Puts another player at the top of the list, with that army or none.
  void AddPeer(const std::string& name, const std::optional<std::string>& army) const {
    backend::SqliteServer server(options.launch.backend, {});
    // The same custom ID gives the same player on each call, so adding a peer again changes that
    // player and makes no second one.
    const backend::Caller peer{"", server.LoginWithCustomId({}, "peer").ticket, {}};
    server.UpdateDisplayName(peer, name);
    // The army is public so that the game, logged in as someone else, can read it. Without an army
    // nothing is written, and one stored earlier stays.
    if (army) server.UpdatePlayerData(peer, "defendingArmy", *army, backend::Permission::Public);
    server.UpdateStatistic(peer, "rank", kPeerRank);
  }
  // Writes straight into the file, past the checks that the server makes on a player's updates.
  void Administer(const std::string& sql) const {
    backend::Database database(options.launch.backend);
    database.Write([&] { return database.Query(sql.c_str()); });
  }

  TempFolder shared;
};

TEST_F(PvpTest, WinningOrLosingAgainstABuiltInRivalLeavesTheCampaignNerfAndScoreAlone) {
  // A saved nerf of -15 is the multiplier 0.85 expected at the end.
  OpenList({{"ArmyInventory", "2:0:8"}, {"CurrentFormation", "2:0:8:0,0:2,0"}, {"CurrentDamageNerf", -15}});
  // Five built-in rivals and the player, whose own row is last because nothing has been published.
  ASSERT_EQ(Rivals().size(), 6u);
  EXPECT_FALSE(Rivals().back()->builtIn);
  Play("expect labels Built-in rival\ntap PvpMain/Player4\nuntil BattlefieldSetUp 5");
  Play("tap BattlefieldSetUp/Start\nuntil EOR_Win\nexpect level 4");

  Play("tap EOR_Win/Menu\nuntil MainMenu 5\ntap MainMenu/Pvp\nuntil PvpMain 5\nwait 0.5");
  Play("tap PvpMain/Player0\nuntil BattlefieldSetUp 5\ntap BattlefieldSetUp/Start\nwait 1");
  // Forces the defeat, so the result does not hang on how the battle goes.
  MasterManager::BattleManager().InstantWin(BattleManager::InstantWinType::ENEMY_WIN);
  Play("until EOR_Lose 10\nexpect level 4");
  EXPECT_FLOAT_EQ(MasterManager::BattleManager().CurrentNerfMultiplier(), 0.85f);
  EXPECT_FALSE(Logged("[LeaderboardManager] Successfully sent score"));
}

TEST_F(PvpTest, EveryBuiltInArmyIsPlayableAndStrongerThanTheLast) {
  Boot();
  float weaker = 0;
  for (const auto& rival : backend::LoadBuiltInPlayers(
           "backend/opponents.json", {PlayFabStatisticNames::kAll, PvpManager::ReadBuiltInRivalData})) {
    const auto army = PvpArmyPacket::FromJson(rival.publicData.at("defendingArmy")).value();
    EXPECT_TRUE(army.IsPlayable()) << rival.displayName;
    // Writing the army out again must give the shipped text exactly, so a reordered or missing
    // field shows.
    EXPECT_EQ(army.ToJson(), rival.publicData.at("defendingArmy"));
    const float rating = PvpManager::GetArmyRating(army.formation);
    // The exchange returns the previous rating while storing this one, so each army is compared
    // with the one before it in the file. Starting from zero makes the first need a positive
    // rating.
    EXPECT_GT(rating, std::exchange(weaker, rating)) << rival.displayName;
  }
}

// A shipped rival's army is our asset; a peer's comes from outside and must not stop the game.
TEST(PvpArmyReading, AShippedArmyRefusesAStrayKeyThatAPeersMayHold) {
  const std::string army = R"({"formation": [{"unitID": 2, "armyId": 4, "unitRank": 1, "anchorTile": {"x": 0, "y": 0},
                                             "pivotTile": {"x": 1, "y": 0}}], "gridSize": {"x": 5, "y": 3}})";
  // The peer's reading skips the misspelt key: the text says 4, but armyID keeps its default of 0.
  EXPECT_EQ(PvpArmyPacket::FromJson(army).value().formation.at(0).armyID, 0);
  // The first case has the stray key inside the army, the second in the file's own top level. Both
  // must name the path and the nearest known keys.
  const std::pair<const char*, const char*> cases[] = {
      {PvpManager::kDefendingArmyKey,
       R"(/formation/0/armyId: unknown key; the nearest known: "armyID", "unitID", "isBoss")"},
      {"defendingArmies", R"(/defendingArmies: unknown key; the nearest known: "defendingArmy")"},
  };
  for (const auto& [key, failure] : cases) {
    const auto read = [&key](const Data& file) { PvpManager::ReadBuiltInRivalData(key, file[key]); };
    // Doubled braces stand for single ones in the format, so the text becomes an object with the
    // key and the army as its one entry.
    EXPECT_THAT([&] { Data::ReadInto(fmt::format(R"({{"{}": {}}})", key, army), "opponents.json", read); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(failure)))
        << key;
  }
}

TEST_F(PvpTest, EveryKindRatesFinitelyAtEveryRankAndABossCountsFiftyAFigure) {
  Boot();
  for (const AnimalUnit& kind : MasterManager::AnimalsContainer().AllAnimals()) {
    for (int rank = 1; rank <= Global::maxRank; ++rank) {
      const float rating = PvpManager::GetArmyRating({{kind.id, 0, rank, {0, 0}, {0, 0}}});
      EXPECT_TRUE(std::isfinite(rating) && rating > 0) << kind.model << " at rank " << rank;
      // The last value marks a boss. Its rating ignores the rank: a kind with three figures gives
      // 150 at each one.
      EXPECT_EQ(PvpManager::GetArmyRating({{kind.id, 0, rank, {0, 0}, {0, 0}, true}}), 50.f * kind.figureCount);
    }
  }
  EXPECT_EQ(PvpManager::GetArmyRating({}), 0);
}

TEST_F(PvpTest, AnotherProfileFightsThePublishedArmy) {
  // Each entry reads kind, army ID, rank and two tiles, so these toys have the ranks 10 and 9 that
  // the other player meets below.
  OpenList({{"ArmyInventory", "2:0:10_2:1:9"}, {"CurrentFormation", "2:0:10:0,0:2,0-2:1:9:0,0:1,1"}});
  Play("tap PvpMain/Publish\nwait 0.5");
  EXPECT_TRUE(Logged("Successfully updated rank"));
  EXPECT_FALSE(Rivals().front()->builtIn);

  // Without the saved device ID the next start is a new player, while the shared file keeps the
  // published army.
  std::filesystem::remove(profile.Path() / "device-id");
  OpenList();
  // Five built-in rivals, the first player and the new one.
  EXPECT_EQ(Rivals().size(), 7u);
  Play("tap PvpMain/Player0\nuntil BattlefieldSetUp 5");
  EXPECT_THAT(EnemyRanks(), testing::UnorderedElementsAre(10, 9));
}

TEST_F(PvpTest, AnArmyThatNobodyCouldFightIsNotPosted) {
  // The second tile, 6,4, makes the army unplayable, so publishing fails and a built-in rival
  // still leads the list.
  OpenList({{"ArmyInventory", "2:0:10"}, {"CurrentFormation", "2:0:10:0,0:6,4"}});
  Play("tap PvpMain/Publish\nwait 0.5");
  EXPECT_TRUE(Logged("Failed to update rank"));
  EXPECT_TRUE(Rivals().front()->builtIn);
}

TEST_F(PvpTest, AnEmptyFieldIsNotPostedAndIsToldWhatWouldMendIt) {
  // The toy is owned but not placed, and it is the field that counts.
  OpenList({{"ArmyInventory", "2:0:10"}, {"CurrentFormation", ""}});
  Play("tap PvpMain/Publish\nwait 0.5\nexpect labels Put a toy on the field first, then post your army.");
  EXPECT_TRUE(Rivals().front()->builtIn);
}

TEST_F(PvpTest, ThePlayersOwnRowStaysInTheListButOffersNoFight) {
  OpenList({{"ArmyInventory", "2:0:10"}, {"CurrentFormation", "2:0:10:0,0:2,0"}});
  Play("tap PvpMain/Publish\nwait 0.5\nexpect labels You");
  // Publishing put the player's own row at the top, which is why the loop below starts at 1.
  ASSERT_FALSE(Rivals().front()->builtIn);
  EXPECT_FALSE(Offers("PvpMain/Player0"));
  for (std::size_t row = 1; row < Rivals().size(); ++row) EXPECT_TRUE(Offers(fmt::format("PvpMain/Player{}", row)));
}

TEST_F(PvpTest, RefusesEveryKindOfHostileArmy) {
  // Playable as it stands. Each fault changes one thing in a fresh copy, so a refusal can be put
  // down to that change.
  const PvpArmyPacket sound{{{2, 0, 1, {0, 0}, {1, 1}}}, {5, 3}};
  // Several sit right at a limit: ranks run from 1 to 10, so 0 and 11 are refused, and a grid 3
  // high has rows 0 to 2, so a pivot at y = 3 is outside. The smallest integer and the huge grid
  // would upset careless arithmetic on sizes.
  const std::function<void(PvpArmyPacket&)> faults[]{
      [](auto& army) { army.formation.clear(); },
      [](auto& army) { army.formation[0].unitID = 999; },
      [](auto& army) { army.formation[0].unitRank = 0; },
      [](auto& army) { army.formation[0].unitRank = 11; },
      [](auto& army) { army.formation[0].isBoss = true; },
      [](auto& army) { army.formation[0].pivotTile.y = 3; },
      [](auto& army) { army.formation[0].anchorTile.x = std::numeric_limits<int>::min(); },
      [](auto& army) { army.formation.push_back(army.formation[0]); },
      [](auto& army) { army.gridSize.x = 100'000; },
      [](auto& army) { army.gridSize.y = -3; },
  };
  AddPeer("<b>[0]</b>\nx\u2028" + std::string(5000, 'x'), R"({"formation": 3})");
  OpenList();
  EXPECT_TRUE(sound.IsPlayable());
  for (const auto& fault : faults) {
    PvpArmyPacket army = sound;
    fault(army);
    EXPECT_FALSE(army.IsPlayable()) << army.ToJson();
  }
  // Deep but well formed: refused before an error path could recurse once per level.
  const std::string deep = R"({"formation": )" + std::string(16'000, '[') + std::string(16'000, ']') + "}";
  for (const std::string& text : {std::string(), std::string("null"), std::string(30'000, '['),
                                  std::string(R"({"gridSize":{"x":1e99}})"), deep}) {
    // Unreadable text gives no value and does not throw, so the game can carry on with its list.
    EXPECT_FALSE(PvpArmyPacket::FromJson(text));
  }
  // Both line breaks in the name have become spaces. The label looked for has 25 characters: ten
  // of markup, a space, an x, a space and twelve more.
  Play("expect labels <b>[0]</b> x xxxxxxxxxxxx\ntap PvpMain/Player0\nwait 1\nexpect panels PvpMain");
  Play("expect labels That player's army cannot be fought.");
}

TEST_F(PvpTest, ARivalWithNoArmyIsToldApartFromOneWhoseArmyCannotBeFought) {
  // Well-formed JSON with a kind that does not exist: it can be read and is refused only when its
  // contents are checked.
  const std::string unknownKind = PvpArmyPacket{{{999, 0, 1, {0, 0}, {1, 1}}}, {5, 3}}.ToJson();
  // The case without an army has to come first, because the peer is one player throughout and a
  // stored army would stay.
  const std::pair<std::optional<std::string>, std::string> cases[]{
      {std::nullopt, "That player has no army to fight."},
      {"", "That player has no army to fight."},
      {"[1, 2]", "That player's army cannot be fought."},
      {unknownKind, "That player's army cannot be fought."},
  };
  for (const auto& [army, told] : cases) {
    SCOPED_TRACE(army.value_or("none"));
    AddPeer("Peer", army);
    OpenList();
    Play("tap PvpMain/Player0\nwait 1\nexpect panels PvpMain\nexpect labels " + told);
  }
}

TEST_F(PvpTest, WhyAPeersArmyIsRefusedIsLoggedOnceAList) {
  AddPeer("Peer", R"({"formation": 3, "gridSize": {"x": 5, "y": 3}})");
  // Compares whole log lines, so the reason is checked along with the count.
  const auto refusals = [this] {
    return std::ranges::count(log,
                              "[PvpManager] Refused the army of Peer: the published army: /formation: expected a list");
  };
  OpenList();
  // Two taps on the same list log one refusal; opening the list again fetches it anew and allows
  // one more.
  Play("tap PvpMain/Player0\nwait 1\ntap PvpMain/Player0\nwait 1\nexpect panels PvpMain");
  EXPECT_EQ(refusals(), 1);
  Play("back\nuntil MainMenu 5\ntap MainMenu/Pvp\nuntil PvpMain 5\nwait 0.5\ntap PvpMain/Player0\nwait 1");
  EXPECT_EQ(refusals(), 2);
}

TEST_F(PvpTest, ARankThatIsNoWholeNumberIsLoggedAndComesAfterEveryOneThatIs) {
  AddPeer("Cheat", PvpArmyPacket{{{2, 0, 1, {0, 0}, {1, 1}}}, {5, 3}}.ToJson());
  // The peer's row is found by its value, which no other player has.
  Administer(fmt::format("UPDATE statistics SET value = 'abc' WHERE value = {}", kPeerRank));
  OpenList();
  ASSERT_EQ(Rivals().size(), 7u);
  EXPECT_EQ(Rivals().front()->DisplayName, "King Clockwork");
  // Below the five built-in rivals, and above the player, who has no rank yet.
  EXPECT_EQ(Rivals().at(5)->DisplayName, "Cheat");
  // The number shown is the place in the list, index 5 plus one, and not the stored text.
  EXPECT_EQ(Rivals().at(5)->Rank, 6);
  // A second fetch, which must not log the bad rank again.
  Play("back\nuntil MainMenu 5\ntap MainMenu/Pvp\nuntil PvpMain 5\nwait 0.5");
  EXPECT_EQ(
      std::ranges::count_if(log, [](const std::string& line) { return Contains(line, "is text, not a whole number"); }),
      1)
      << "once, however often the list is fetched";
}

TEST_F(PvpTest, AFuzzedArmyIsRefusedOrStandsWhollyOnItsGrid) {
  OpenList();
  // Two kinds with different ranks and army IDs, so the damage has more than one unit to fall on.
  const std::string sound = PvpArmyPacket{{{2, 0, 1, {0, 0}, {1, 1}}, {6, 1, 3, {0, 0}, {3, 2}}}, {5, 3}}.ToJson();
  Generator random;
  int accepted = 0;
  for (int round = 0; round < 20'000; ++round) {
    const std::string text = monkey::Damaged(sound, random);
    const auto army = PvpArmyPacket::FromJson(text);
    // Refusal is a good outcome here. The checks below are for damaged texts that still pass as
    // playable.
    if (!army || !army->IsPlayable()) continue;
    ++accepted;
    for (const auto& unit : army->formation) {
      // A value equals its clamped self only when it lies in the range, and a failure then prints
      // both.
      ASSERT_EQ(unit.unitRank, std::clamp(unit.unitRank, 1, 10)) << text;
      ASSERT_EQ(unit.unitID, std::clamp(unit.unitID, 0, 30)) << text;
      ASSERT_EQ(unit.pivotTile, glm::clamp(unit.pivotTile, Vec2i(0), army->gridSize - 1)) << text;
    }
  }
  // If each text were refused, the loop would have checked nothing.
  EXPECT_GT(accepted, 0);
}

TEST_F(PvpTest, LeavingWhileAnArmyLoadsSetsUpNoBattle) {
  OpenList();
  // The challenge starts loading the army, and the player goes back before a frame has run.
  MasterManager::PvpManager().ChallengePlayer(0);
  MasterManager::UIManager().pvpMain->Back();
  // Two seconds leave time for the late answer, which must not open a battle.
  Play("wait 2\nexpect panels MainMenu");
  EXPECT_TRUE(EnemyRanks().empty());
}

TEST_F(PvpTest, ASecondTapWhileAnArmyLoadsIsIgnored) {
  OpenList();
  // The weakest built-in rival, then the strongest.
  MasterManager::PvpManager().ChallengePlayer(4);
  // Comes while the first is still loading. Ranks of 1 and 1 show that the weaker rival's army,
  // the first one asked for, was set up.
  MasterManager::PvpManager().ChallengePlayer(0);
  Play("wait 2\nexpect panels BattlefieldSetUp");
  EXPECT_THAT(EnemyRanks(), testing::ElementsAre(1, 1));
}

TEST_F(PvpTest, ADamagedFileIsExplainedAndCanBeRetried) {
  std::ofstream(options.launch.backend) << std::string(4096, 'x');
  OpenList();
  Play("expect labels The rivals file is damaged or cannot be opened.\ntap PvpMain/Publish\nwait 0.5");
  EXPECT_TRUE(Logged("Failed to update rank"));
  // With the damaged file gone, a retry makes a new one and the list fills without a restart.
  std::filesystem::remove(options.launch.backend);
  Play("tap PvpMain/Retry\nwait 0.5\nexpect buttons PvpMain/Player0");
  // The retry has to log the player in as well, and the list's last row must belong to that same
  // player.
  EXPECT_EQ(PlayFabManager::Instance().PlayerMasterEntity().value().id, Rivals().back()->PlayFabId);

  // An army that cannot be read is not passed off as a rival without one.
  backend::Database database(options.launch.backend);
  // The list is already loaded, so only reading the army fails. The message must speak of the
  // file, not of a rival without an army.
  database.Write([&] { return database.Query("DROP TABLE player_data"); });
  Play(
      "tap PvpMain/Player0\nwait 0.5\nexpect panels PvpMain\nexpect labels The rivals file is damaged or cannot be "
      "opened.");
}

TEST_F(PvpTest, AFullDiskIsExplained) {
  // A file system that reports no room, as a full disk does.
  options.launch.backend = "/proc/rivals.sqlite";
  OpenList();
  Play("expect labels The disk is too full for the rivals file. Free some space and try again.");
}

TEST_F(PvpTest, ALockedFileIsExplainedAndCanBeRetried) {
  // The write holds its lock while the function inside runs, so the whole game starts and opens
  // the list against a locked file.
  backend::Database(options.launch.backend).Write([this] {
    OpenList();
    Play("expect labels The rivals file is locked by another program.");
    return true;
  });
  // The write has ended and released the file, so the same game can now load the list.
  Play("tap PvpMain/Retry\nwait 0.5\nexpect buttons PvpMain/Player0");
}

}  // namespace
}  // namespace game
