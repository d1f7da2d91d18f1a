// The save tables, their codecs and the repair of a damaged save, in the running game.
#include "game/core/save/save_manager.h"

#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/files.h"
#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/master_manager.h"
#include "game/core/save/extended_player_prefs.h"
#include "game/core/save/player_prefs_value_handler.h"
#include "game/core/save/save_bounds.h"
#include "game/core/save/saved_value_rules.h"
#include "game/progression/challenges/challenges_container.h"
#include "game/progression/missions/mission.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/progression/store/store_info.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "platform/store_cap.h"
#include "support/game_test.h"

namespace game {
namespace {

class SaveManagerTest : public test::GameTest {
 protected:
  // What the repair logged of the damage it found.
  std::vector<std::string> SaveLines() const {
    std::vector<std::string> lines;
    std::ranges::copy_if(log, std::back_inserter(lines), [](const std::string& line) {
      return line.starts_with("[SaveManager]") && line.find("Compensation") == line.npos;
    });
    return lines;
  }
};

SaveManager& Tables() { return MasterManager::SaveManager(); }

TEST_F(SaveManagerTest, RepairsTheArmyAndFormationAndCompensatesForRealDamage) {
  const struct {
    const char *army, *formation, *repairedArmy, *repairedFormation;
    bool compensated;
  } cases[]{
      {"2:0:2_2:4:1", "2:4:1:0,0:1,1-2:0:2:0,0:2,0", "2:0:2_2:4:1", "2:4:1:0,0:1,1-2:0:2:0,0:2,0", false},
      {"2:0:2_2:0:5", "", "2:1:2_2:0:5", "", true},
      {"2:0:0_2:1:12_2:-7:3_999:5:1", "", "2:0:1_2:1:10_2:2:3", "", true},
      {"2:0_2:1:4_", "2:1:4:00:1,1", "2:1:4", "", false},
      {"2:0:3", "2:0:12:0,0:1,1", "2:0:3", "2:0:3:0,0:1,1", false},
      {"2:0:3", "2:0:3:0,0:1,1-2:0:2:0,0:2,1-2:9:4:0,0:3,1", "2:0:3_2:1:2_2:2:4", "2:0:3:0,0:1,1", true},
      {"2:0:3", "2:-1:2:0,0:0,0-2:0:3:0,0:1,1", "2:0:3", "2:0:3:0,0:1,1", true},
      // No grid has a tile past the largest one's, and the set-up would send such a unit to the box anyway.
      {"2:0:3_2:1:4", "2:0:3:0,0:7,0-2:1:4:0,0:1,1", "2:0:3_2:1:4", "2:1:4:0,0:1,1", false},
      {"2:0:3_3:1:2", "3:0:3:0,0:1,1-3:1:2:0,0:2,1", "2:0:3_3:1:2", "3:1:2:0,0:2,1", true},
      // A field that is no number reads as 0; a kind without units keeps its place.
      {"2:0:3_7:-1:-1_2:x:4", "", "2:1:3_2:0:4_7:-1:-1", "", true},
  };
  for (const auto& save : cases) {
    SCOPED_TRACE(fmt::format("{} / {}", save.army, save.formation));
    Boot({{"ArmyInventory", save.army}, {"CurrentFormation", save.formation}});
    EXPECT_EQ(ExtendedPlayerPrefs::GetString("ArmyInventory"), save.repairedArmy);
    if (*save.repairedFormation) {
      EXPECT_EQ(ExtendedPlayerPrefs::GetString("CurrentFormation"), save.repairedFormation);
    }
    EXPECT_EQ(MasterManager::RewardsManager().AwaitingErrorCompensation(), save.compensated);
  }
}

TEST_F(SaveManagerTest, AnArmyThatRepeatsOneIdAHundredThousandTimesIsMendedAsAShortOneWouldBe) {
  constexpr int kRepeats = 100'000;
  // Ids 1 and 5 are held, so the new ones pass over them.
  std::vector<std::string> army{"2:1:3", "2:5:3"};
  army.insert(army.end(), kRepeats, "2:0:3");
  Boot({{"ArmyInventory", fmt::to_string(fmt::join(army, "_"))}});

  // From the back: the last keeps its id, and each before it takes the lowest that is free.
  std::vector<std::string> repaired{"2:0:3"};
  for (int id = 2; std::ssize(repaired) < kRepeats; ++id) {
    if (id != 5) repaired.push_back(fmt::format("2:{}:3", id));
  }
  repaired.insert(repaired.end(), {"2:5:3", "2:1:3"});
  std::ranges::reverse(repaired);
  EXPECT_EQ(ExtendedPlayerPrefs::GetString("ArmyInventory"), fmt::to_string(fmt::join(repaired, "_")));
  EXPECT_TRUE(MasterManager::RewardsManager().AwaitingErrorCompensation());
  // One line for the lot, naming the key and the count.
  EXPECT_EQ(SaveLines(), std::vector<std::string>{"[SaveManager] ArmyInventory: Army contains duplicate army ID 0 "
                                                  "(99999 times)"});
}

TEST_F(SaveManagerTest, AnArmyWhoseRepairWritesMegabytesIsReadBackWholeFromEitherCopy) {
  // Some 2.8 MB as found, and 4.7 MB once each copy has an id of its own.
  constexpr int kCopies = 400'000;
  Boot({{"ArmyInventory", fmt::to_string(fmt::join(std::vector<std::string>(kCopies, "2:0:10"), "_"))}});
  log.clear();
  Restart();
  // Each write puts the save and then its copy; one still under way would catch them apart.
  ASSERT_TRUE(platform::Service<platform::Preferences>().WaitForWrites());
  const auto file = profile.Path() / "preferences.json";
  EXPECT_GT(std::filesystem::file_size(file), 4'500'000u);
  EXPECT_EQ(ReadFile(file), ReadFile(profile.Path() / "preferences.last-good.json"));
  std::filesystem::remove(file);
  KillAndRestart();

  EXPECT_EQ(MasterManager::ArmyManager().ArmySize(), kCopies);
  std::set<int> ids;
  for (const UnitContainer& unit : MasterManager::ArmyManager().GetAllUnits()) {
    if (unit.unitRank == 10) ids.insert(unit.armyID);
  }
  EXPECT_EQ(std::ssize(ids), kCopies);
  EXPECT_FALSE(Logged("set aside"));
  EXPECT_EQ(SaveLines(), std::vector<std::string>{});
}

TEST_F(SaveManagerTest, ARepairThatChangesWhatThePlayerOwnsKeepsTheSaveAsFound) {
  using namespace std::string_literals;
  const struct {
    std::string army;
    bool kept;
  } cases[]{
      {"2:0:3_2:1:5\0"s, true}, {"2:0:3_2:1:12", true}, {"2:0:3_999:1:2", true},
      {"2:0:3_2:1", true},      {"2:0:3_2:0:4", false}, {"2:0:3_2:x:4", false},
  };
  for (int number = 1; const auto& [army, kept] : cases) {
    SCOPED_TRACE(testing::PrintToString(army));
    WriteSave({{"ArmyInventory", army}});
    const std::string asFound = ReadFile(profile.Path() / "preferences.json").value();
    Boot();
    const auto copy = profile.Path() / fmt::format("preferences.damaged-{}.json", number);
    EXPECT_EQ(std::filesystem::exists(copy), kept);
    if (!kept) continue;
    EXPECT_EQ(ReadFile(copy), asFound);
    EXPECT_TRUE(Logged(fmt::format("at SavedValues.ArmyInventory, so it has been set aside as {}", copy.string())));
    ++number;
  }
}

TEST_F(SaveManagerTest, AFormationPastTheLargestGridKeepsItsFirstRecordsAndTheSaveAsFound) {
  constexpr int kRepeats = 30'000;
  const std::vector<std::string> formation(kRepeats, "2:0:3:0,0:1,1");
  WriteSave({{"ArmyInventory", "2:0:3_2:2:1"}, {"CurrentFormation", fmt::to_string(fmt::join(formation, "-"))}});
  const std::string asFound = ReadFile(profile.Path() / "preferences.json").value();
  Boot();

  // One copy stands on the field; each other that the grid could hold comes back to the box under the lowest free id.
  std::vector<std::string> army{"2:0:3", "2:2:1"};
  for (int id = 1; std::ssize(army) < save_bounds::kMaxFormationRecords + 1; ++id) {
    if (id != 2) army.push_back(fmt::format("2:{}:3", id));
  }
  EXPECT_EQ(ExtendedPlayerPrefs::GetString("ArmyInventory"), fmt::to_string(fmt::join(army, "_")));
  EXPECT_EQ(ExtendedPlayerPrefs::GetString("CurrentFormation"), "2:0:3:0,0:1,1");
  EXPECT_EQ(SaveLines(),
            (std::vector<std::string>{
                "[SaveManager] CurrentFormation: Formation holds 30000 records, more than the largest grid "
                "has tiles (once)",
                "[SaveManager] CurrentFormation: Found duplicate animal in formation, restoring to army "
                "and removing from formation. (34 times)"}));
  EXPECT_EQ(ReadFile(profile.Path() / "preferences.damaged-1.json"), asFound);
}

// What a start accepts, however the army in it repeats one unit, it writes in a form that the next start reads back.
TEST_F(SaveManagerTest, AnArmyPastItsBoundKeepsItsFirstUnitsAndTheSaveAsFoundAndWritesWhatTheNextStartReads) {
  const auto file = profile.Path() / "preferences.json";
  const std::string formation = "2:0:10:0,0:1,1-2:0:10:0,0:2,1";
  const auto veteran = [&](const std::string& army) {
    return test::Veteran(9, {{"ArmyInventory", army}, {"CurrentFormation", formation}});
  };
  const auto copies = [](int count, const char* record) {
    return fmt::to_string(fmt::join(std::vector<std::string>(count, record), "_"));
  };
  // The shortest records that read, "2::", as many as fill the file to the byte; the last takes up the rest.
  WriteSave(veteran("2::"));
  const std::size_t room = platform::kMaxStoreBytes - std::filesystem::file_size(file);
  const std::string atTheCap = copies(static_cast<int>(room / 4) + 1, "2::") + std::string(room % 4, ':');

  const struct {
    std::string army;
    // Of the unit that stands on the field, once the army has its say.
    int rank;
  } cases[]{{copies(1'150'000, "2:0:10"), 10}, {atTheCap, 1}};
  for (int kept = 1; const auto& [army, rank] : cases) {
    const int count = static_cast<int>(std::ranges::count(army, '_')) + 1;
    SCOPED_TRACE(count);
    WriteSave(veteran(army));
    if (count > 2'000'000) EXPECT_EQ(std::filesystem::file_size(file), platform::kMaxStoreBytes);
    const std::string asFound = ReadFile(file).value();
    log.clear();
    Boot();
    EXPECT_EQ(ReadFile(profile.Path() / fmt::format("preferences.damaged-{}.json", kept)), asFound);
    EXPECT_EQ(MasterManager::ArmyManager().ArmySize(), save_bounds::kMaxArmyUnits);
    const auto lines = SaveLines();
    EXPECT_EQ(std::ranges::count(lines, fmt::format("[SaveManager] ArmyInventory: Army holds {} units, more than the "
                                                    "{} that it keeps (once)",
                                                    count, save_bounds::kMaxArmyUnits)),
              1)
        << testing::PrintToString(lines);
    EXPECT_THAT(lines, testing::Contains("[SaveManager] CurrentFormation: No room in the army for 1 of the formation's "
                                         "units (once)"));

    log.clear();
    Restart();
    ASSERT_TRUE(platform::Service<platform::Preferences>().WaitForWrites());
    const std::string written = ReadFile(file).value();
    EXPECT_LE(written.size(), platform::kMaxStoreBytes);
    EXPECT_EQ(ReadFile(profile.Path() / "preferences.last-good.json"), written);
    EXPECT_FALSE(Logged("Cannot write"));
    EXPECT_FALSE(Logged("set aside"));
    EXPECT_EQ(SaveLines(), std::vector<std::string>{});
    EXPECT_EQ(MasterManager::ArmyManager().ArmySize(), save_bounds::kMaxArmyUnits);
    EXPECT_EQ(ExtendedPlayerPrefs::GetString("CurrentFormation"), fmt::format("2:0:{}:0,0:1,1", rank));
    ++kept;
    EXPECT_FALSE(std::filesystem::exists(profile.Path() / fmt::format("preferences.damaged-{}.json", kept)));
  }
}

// The longest text that the repair can leave: every unit the army keeps, each of the longest kind under a ten-digit
// id at the top rank, and a formation of as many as the largest grid has tiles, on its farthest tile.
TEST_F(SaveManagerTest, TheLongestArmyAndFormationThatAStartKeepsAreWrittenAndReadBackWhole) {
  Boot();
  const auto& kinds = MasterManager::AnimalsContainer().AllAnimals();
  const int kind = std::ranges::max(kinds, {}, &AnimalUnit::id).id;
  std::vector<std::string> army, formation;
  for (int unit = 0; unit < save_bounds::kMaxArmyUnits; ++unit) {
    army.push_back(fmt::format("{}:{}:{}", kind, 2'000'000'000 + unit, Global::maxRank));
    if (unit < save_bounds::kMaxFormationRecords) {
      formation.push_back(fmt::format("{}:{}:{}:{},{}:{},{}", kind, 2'000'000'000 + unit, Global::maxRank,
                                      kLargestGrid.x - 1, kLargestGrid.y - 1, kLargestGrid.x - 1, kLargestGrid.y - 1));
    }
  }
  for (const AnimalUnit& other : kinds) {
    if (other.id != kind) army.push_back(fmt::format("{}:-1:-1", other.id));
  }
  const std::string armyText = fmt::to_string(fmt::join(army, "_"));
  const std::string formationText = fmt::to_string(fmt::join(formation, "-"));
  Boot(test::Veteran(9, {{"ArmyInventory", armyText}, {"CurrentFormation", formationText}}));
  Restart();
  const auto file = profile.Path() / "preferences.json";
  EXPECT_LE(std::filesystem::file_size(file), platform::kMaxStoreBytes);
  std::filesystem::remove(file);
  KillAndRestart();

  EXPECT_EQ(ExtendedPlayerPrefs::GetString("ArmyInventory"), armyText);
  EXPECT_EQ(ExtendedPlayerPrefs::GetString("CurrentFormation"), formationText);
  EXPECT_FALSE(Logged("set aside"));
  EXPECT_EQ(SaveLines(), std::vector<std::string>{});
}

TEST_F(SaveManagerTest, FindingsOfManyKindsAreListedOnlyAsFarAsTheLogCanBear) {
  // Forty units, each at a rank of its own, and one with an id that another holds.
  std::vector<std::string> army{"2:0:3", "2:0:3"};
  for (int id = 1; id <= 40; ++id) army.push_back(fmt::format("2:{}:{}", id, 100 + id));
  Boot({{"ArmyInventory", fmt::to_string(fmt::join(army, "_"))}});

  const auto lines = SaveLines();
  ASSERT_EQ(lines.size(), 21u) << testing::PrintToString(lines);
  EXPECT_EQ(lines.front(), "[SaveManager] ArmyInventory: Army contains unit with invalid rank 140 (once)");
  EXPECT_EQ(lines.back(), "[SaveManager] ArmyInventory: and 21 more findings of other kinds");
}

TEST_F(SaveManagerTest, MissionsAndIdListsRoundTripAndDamagedMissionsReadAsNone) {
  Boot();
  const std::string text = "OpenChests:Easy:1:True-KillSpecificAnimals:Hard:3:False:Boar";
  Tables().SetString(SavedStrings::DailyMissions, text);
  const auto missions = Tables().LoadDailyMissions().value();
  EXPECT_TRUE(missions.at(0).notified);
  EXPECT_FALSE(missions.at(1).notified);
  Tables().SaveDailyMissions(missions);
  EXPECT_EQ(ExtendedPlayerPrefs::GetString("DailyMissions"), text);

  for (const char* damaged : {"", "OpenChests:Easy:1", "OpenChests:7:1:False", "KillSpecificAnimals:Easy:0:False"}) {
    Tables().SetString(SavedStrings::DailyMissions, damaged);
    EXPECT_FALSE(Tables().LoadDailyMissions()) << damaged;
  }

  Tables().SetString(SavedStrings::UnlockQueue, "12--30");
  Tables().SaveAnimalsArray(Tables().LoadAnimalsArray(SavedStrings::UnlockQueue), SavedStrings::UnlockQueue);
  EXPECT_EQ(ExtendedPlayerPrefs::GetString("UnlockQueue"), "12-0-30");
}

TEST_F(SaveManagerTest, AnySaveCarriesTheValuesThatOnlyTheTablesHold) {
  Boot();
  Tables().SetIntUnsaved(SavedInts::Food, 3);
  ExtendedPlayerPrefs::Save();
  Play("wait 0.1");
  KillAndRestart();
  EXPECT_EQ(Tables().GetInt(SavedInts::Food), 3);
}

// The tables read an import afresh, rather than put back what they held at the next write, and go on being saved.
TEST_F(SaveManagerTest, AnImportReplacesWhatTheTablesHoldAndTheyGoOnBeingSaved) {
  Boot({{"Coins", 10}});
  ASSERT_TRUE(ExtendedPlayerPrefs::DeserialisePlayerPrefs(R"({"Coins": 777})"));
  EXPECT_EQ(Tables().GetInt(SavedInts::Coins), 777);
  Tables().SetIntUnsaved(SavedInts::Food, 3);
  ExtendedPlayerPrefs::Save();
  Play("wait 0.1");
  KillAndRestart();
  EXPECT_EQ(Tables().GetInt(SavedInts::Coins), 777);
  EXPECT_EQ(Tables().GetInt(SavedInts::Food), 3);
}

// A default that a getter took is no change of the player's: a kill before the next write leaves the key to read as
// the same default, so it asks for no write of its own, and the check does not count it.
TEST_F(SaveManagerTest, ADefaultThatAGetterTookWaitsForTheNextWrite) {
  Boot();
  Play("wait 2");
  const auto file = profile.Path() / "preferences.json";
  const auto before = ReadFile(file);
  EXPECT_EQ(Tables().GetInt(SavedInts::Food, 9), 9);
  Play("wait 2");
  EXPECT_EQ(ReadFile(file), before);
  KillAndRestart();
  EXPECT_EQ(Tables().GetInt(SavedInts::Food, 9), 9);
  ExtendedPlayerPrefs::Save();
  Play("wait 0.1");
  KillAndRestart();
  EXPECT_EQ(Tables().GetInt(SavedInts::Food, 1), 9);
}

// Whatever a veteran's save holds in every key of the tables, the start goes on; what the game never writes under a key
// gives way to the sound last good copy's value.
TEST_F(SaveManagerTest, NoValueStopsTheStart) {
  using Value = test::SavedValues::mapped_type;
  const std::string army = "2:0:3_2:1:5";
  Boot(test::Veteran(9, {{"ArmyInventory", army}, {"Coins", 300}}));
  Restart();
  const std::string lastGood = ReadFile(profile.Path() / "preferences.last-good.json").value();
  // As the game wrote it, with every kind that it unlocked.
  const std::string written = nlohmann::json::parse(nlohmann::json::parse(lastGood)["SavedValues"].get<std::string>())
                                  .at("ArmyInventory")
                                  .get<std::string>();
  for (const Value& junk :
       {Value("-:_,-1:\xc3\xa9"), Value("99999999999"), Value(""), Value(-2'000'000'000), Value(2'147'483'647)}) {
    SCOPED_TRACE(testing::PrintToString(junk));
    test::SavedValues values;
    for (const auto name : EnumNames<SavedInts>()) values.emplace(name, junk);
    for (const auto name : EnumNames<SavedStrings>()) values.emplace(name, junk);
    WriteSave(values);
    WriteFile("preferences.last-good.json", lastGood);
    Boot();
    // A text is what the army's codec makes of it; a number is of a type that the army never holds.
    if (std::holds_alternative<int>(junk)) {
      EXPECT_THAT(ExtendedPlayerPrefs::GetString("ArmyInventory"), testing::StartsWith(written));
    }
    EXPECT_GT(MasterManager::ArmyManager().ArmySize(), 0);
    EXPECT_EQ(Tables().GetInt(SavedInts::Coins), junk == Value(2'147'483'647) ? 2'147'483'647 : 300);
    Play("tap Splash/Start\nwait 2");
  }
}

// A text of a type that its key never holds is damage as an unreadable number is: a veteran keeps the army, the
// formation and the timers of the last good copy, the save is kept aside as it was read, and the quit's write leaves
// the last good copy sound.
TEST_F(SaveManagerTest, ATextOfAnotherTypeTakesTheLastGoodValue) {
  const test::SavedValues texts{{"ArmyInventory", "2:0:3_2:1:5"},
                                {"CurrentFormation", "2:0:3:0,0:1,1"},
                                {"DailyMissionsEndTime", "2030-01-16 12:00:00"}};
  Boot(test::Veteran(9, texts));
  Restart();
  const auto lastGood = profile.Path() / "preferences.last-good.json";
  const nlohmann::json sound = nlohmann::json::parse(ReadFile(lastGood).value());
  // As the game wrote them.
  const auto soundValues = nlohmann::json::parse(sound["SavedValues"].get<std::string>());
  for (int number = 1; const char* damage : {"null", "5", "true", "2.5", "[1]"}) {
    SCOPED_TRACE(damage);
    auto saved = soundValues;
    for (const auto& [key, value] : texts) saved[key] = nlohmann::json::parse(damage);
    auto damaged = sound;
    damaged["SavedValues"] = saved.dump();
    Kill();
    WriteFile("preferences.json", damaged.dump());
    WriteFile("preferences.last-good.json", sound.dump());
    log.clear();
    Boot();
    const auto copy = profile.Path() / fmt::format("preferences.damaged-{}.json", number++);
    EXPECT_EQ(ReadFile(copy), damaged.dump());
    for (const auto& [key, value] : texts) {
      EXPECT_EQ(ExtendedPlayerPrefs::GetString(key), soundValues[key].get<std::string>()) << key;
      EXPECT_TRUE(Logged(fmt::format("at SavedValues.{}, so it has been set aside as {}", key, copy.string()))) << key;
    }
    EXPECT_EQ(MasterManager::ArmyManager().ArmySize(), 2);
    Restart();
    const auto kept =
        nlohmann::json::parse(nlohmann::json::parse(ReadFile(lastGood).value())["SavedValues"].get<std::string>());
    for (const auto& [key, value] : texts) EXPECT_EQ(kept[key], soundValues[key]) << key;
  }
}

// A timer or a codec's text of which its reader makes nothing is damage too: a veteran keeps the last good copy's, one
// key at a time, and the save is kept aside as it was read.
TEST_F(SaveManagerTest, ATimerOrCodecTextThatReadsAsNothingTakesTheLastGoodValue) {
  using Type = SavedValueRule::Type;
  const std::map<Type, std::string> soundText{
      {Type::Time, "2030-01-16 12:00:00"},
      {Type::Army, "2:0:3_2:1:5"},
      {Type::Formation, "2:0:3:0,0:1,1"},
      {Type::Missions, "KillAnimals:Easy:3:False-OpenChests:Medium:0:False-BattleVictories:Hard:1:False"},
      {Type::Kinds, "2-3"},
      {Type::Queue, "1"},
  };
  test::SavedValues texts;
  for (const SavedStrings id : EnumValues<SavedStrings>()) {
    const Type type = SavedValueRuleFor(EnumName(id)).value().type;
    if (type != Type::Text) texts.emplace(EnumName(id), soundText.at(type));
  }
  Boot(test::Veteran(9, texts));
  Restart();
  const std::string sound = ReadFile(profile.Path() / "preferences.last-good.json").value();
  const auto soundValues = nlohmann::json::parse(nlohmann::json::parse(sound)["SavedValues"].get<std::string>());
  for (int number = 1; const auto& [key, value] : texts) {
    for (const char* damage : {"zz", "-"}) {
      SCOPED_TRACE(fmt::format("{}: {}", key, damage));
      auto saved = soundValues;
      saved[key] = damage;
      const std::string damaged = nlohmann::json{{"SavedValues", saved.dump()}}.dump();
      Kill();
      WriteFile("preferences.json", damaged);
      WriteFile("preferences.last-good.json", sound);
      log.clear();
      Boot();
      const auto copy = profile.Path() / fmt::format("preferences.damaged-{}.json", number++);
      EXPECT_EQ(ReadFile(copy), damaged);
      const std::string held = ExtendedPlayerPrefs::GetString(key), good = soundValues[key].get<std::string>();
      if (key == EnumName(SavedStrings::PreviousIdleTimer)) {
        // The idle count goes on from the sound time by the minute that the start took.
        const auto moved = ParseDateTime(held).value() - ParseDateTime(good).value();
        EXPECT_TRUE(moved >= std::chrono::minutes(0) && moved <= std::chrono::minutes(1)) << held;
      } else {
        EXPECT_EQ(held, good);
      }
      EXPECT_TRUE(Logged(fmt::format("at SavedValues.{}, so it has been set aside as {}", key, copy.string())));
      EXPECT_EQ(MasterManager::ArmyManager().ArmySize(), 2);
    }
  }
}

// The rules cover every key that the game puts in the store, or a value that it never writes there would go unmended:
// the scripts that open every screen, chest, challenge and purchase write them all.
TEST_F(SaveManagerTest, EveryKeyThatPlaySavesHasARule) {
  const auto play = std::filesystem::canonical(Assets::Root()).parent_path() / "tests/play";
  std::set<std::string> unruled;
  for (const char* name : {"tour", "tour_chests", "shown_and_paid", "challenge_tries"}) {
    SCOPED_TRACE(name);
    Kill();
    std::filesystem::remove_all(profile.Path());
    const std::string script = ReadFile(play / fmt::format("{}.txt", name)).value();
    const auto named = script.find("# profile: ") + std::string_view("# profile: ").size();
    std::filesystem::copy(play / "profiles" / script.substr(named, script.find('\n', named) - named), profile.Path());
    Launch();
    Play(script);
    Kill();
    const auto file = nlohmann::json::parse(ReadFile(profile.Path() / "preferences.json").value());
    const auto saved = nlohmann::json::parse(file.at("SavedValues").get<std::string>());
    ASSERT_GT(saved.size(), 40u);
    for (const auto& [key, value] : saved.items()) {
      if (!SavedValueRuleFor(key)) unruled.insert(key);
    }
  }
  EXPECT_EQ(unruled, std::set<std::string>{});
}

// The rules cover every key that the code's own lists name: each save table's member, each single purchase's flag in
// the store's catalogue, each authored challenge's fields as the start stores them, and each kind's highest rank.
TEST_F(SaveManagerTest, EveryKeyThatTheCodeNamesHasARuleOfItsType) {
  using Type = SavedValueRule::Type;
  const auto rule = [](std::string_view key) { return SavedValueRuleFor(key).value_or(SavedValueRule{.least = 2}); };
  for (const SavedInts id : EnumValues<SavedInts>()) {
    const SavedValueRule found = rule(EnumName(id));
    EXPECT_TRUE(found.type == Type::Whole && found.least <= 0 && found.most >= 0) << EnumName(id);
  }
  for (const SavedStrings id : EnumValues<SavedStrings>()) {
    EXPECT_NE(rule(EnumName(id)).type, Type::Whole) << EnumName(id);
  }
  Boot(test::Veteran(400));
  int packs = 0;
  for (const PremiumPack& pack : MasterManager::StoreInfo().premiumPacks) {
    if (!pack.singlePurchase) continue;
    ++packs;
    const SavedValueRule flag = rule(pack.playerPrefsID);
    EXPECT_TRUE(flag.type == Type::Whole && flag.least == 0 && flag.most == 1) << pack.playerPrefsID;
  }
  EXPECT_GT(packs, 0);
  // Each challenge writes all its fields once it is tried, fronted and moved on.
  for (ChallengeInfo& challenge : MasterManager::ChallengesContainer().challengeInfos) {
    challenge.UseEnergy();
    challenge.Front();
    challenge.MoveToNextLevel();
  }
  const auto stored = nlohmann::json::parse(ExtendedPlayerPrefs::SerialisePlayerPrefs());
  for (const ChallengeInfo& challenge : MasterManager::ChallengesContainer().challengeInfos) {
    const std::string prefix = fmt::format("{}_", EnumName(challenge.challenge));
    int fields = 0;
    for (const auto& [key, value] : stored.items()) {
      if (!key.starts_with(prefix)) continue;
      ++fields;
      EXPECT_TRUE(SavedValueRuleFor(key)) << key;
    }
    EXPECT_GE(fields, 5) << prefix;
  }
  for (const AnimalUnit& kind : MasterManager::AnimalsContainer().AllAnimals()) {
    const std::string key = fmt::format("LargestAnimalRankAchieved_{}", kind.id);
    EXPECT_EQ(rule(key).least, 1) << key;
  }
}

// Over every typed value that the running game holds: an entry of a type or range that it never writes for its type
// takes the last good copy's, and the save is kept aside as it was read.
TEST_F(SaveManagerTest, ATypedValueOfAnotherTypeTakesTheLastGoodEntry) {
  using AnyValue = PlayerPrefsValueHandler::AnyValue;
  Boot();
  const auto handlers = PlayerPrefsValueHandler::GetSavedPlayerPrefs();
  ASSERT_FALSE(handlers.empty());
  auto sound = nlohmann::json::object(), damaged = nlohmann::json::object();
  std::map<std::string, AnyValue> expected;
  for (const auto& handler : handlers) {
    // A time, which the game takes as it is while it has not run out.
    const std::string text = FormatDateTime(Clock::Now());
    const auto [good, bad, value] = std::visit(
        [&](const auto& held) -> std::tuple<nlohmann::json, nlohmann::json, AnyValue> {
          using T = std::decay_t<decltype(held)>;
          if constexpr (std::same_as<T, bool>) return {1, "zz", true};
          if constexpr (std::same_as<T, int>) return {3, "zz", 3};
          if constexpr (std::same_as<T, float>) return {0.5, "zz", 0.5f};
          if constexpr (std::same_as<T, std::string>) return {text, 7, text};
        },
        handler.value);
    sound[handler.prefKey] = good;
    damaged[handler.prefKey] = bad;
    expected.emplace(handler.prefKey, value);
  }
  Kill();
  WriteFile("preferences.last-good.json", sound.dump());
  WriteFile("preferences.json", damaged.dump());
  Boot();
  for (const auto& handler : PlayerPrefsValueHandler::GetSavedPlayerPrefs()) {
    if (!expected.contains(handler.prefKey)) continue;
    EXPECT_EQ(handler.value, expected.at(handler.prefKey)) << handler.prefKey;
    EXPECT_TRUE(Logged(fmt::format("cannot be read at {},", handler.prefKey))) << handler.prefKey;
  }
  EXPECT_EQ(ReadFile(profile.Path() / "preferences.damaged-1.json"), damaged.dump());
}

}  // namespace
}  // namespace game
