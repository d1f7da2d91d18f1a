// The campaign's window, its repairs and look-ups, and the level files themselves.
#include "game/progression/levels/level_manager.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/base/assets.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/master_manager.h"
#include "game/core/save/save_manager.h"
#include "game/progression/areas/area_manager.h"
#include "game/progression/rewards/rewards_manager.h"
#include "game/ui/localisation/loc_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

using test::Veteran;

// Checks the campaign in two ways: by moving a running LevelManager through steps and saved
// positions, and by comparing the level files with the catalogue, areas and rewards. Reload writes
// a level and a list to the save and runs Initialise again, so a test can start anywhere without a
// restart. Several tests get a level's list by dividing by ten, which rests on each list holding
// exactly ten levels, as EveryLevelAgreesWithTheCatalogue checks.
class CampaignTest : public test::GameTest {
 protected:
  static LevelManager& Levels() { return MasterManager::LevelManager(); }
  static int ListCount() { return static_cast<int>(Levels().campaignLevelContainers.size()); }

  static void Reload(int level, int list) {
    MasterManager::SaveManager().SetInt(SavedInts::CurrentCampaignLevel, level);
    MasterManager::SaveManager().SetInt(SavedInts::CurrentCampaignLevelContainer, list);
    Levels().Initialise();
  }
};

TEST_F(CampaignTest, WalksToItsEndWithinABoundedWindowAndStaysThere) {
  Boot();
  // Set before Reload, so that Initialise already runs with the smaller limit; past and future
  // lists together must stay within it at each step.
  Levels().maxiumLevelStorage = 2;
  Reload(0, 0);
  const int last = ListCount() * 10 - 1;
  for (int level = 1; level <= last; ++level) {
    Levels().MoveToNextCampaignLevel();
    ASSERT_EQ(Levels().GetCurrentCampaignLevel().levelIndex, level);
    ASSERT_EQ(Levels().CurrentContainerIndex(), level / 10);
    ASSERT_LE(Levels().LevelContainerHistory.size() + Levels().LevelContainerFuture.size(), 2u);
  }
  // One step past the last level: the manager logs it and stays, and a restart still loads the
  // last level.
  Levels().MoveToNextCampaignLevel();
  EXPECT_TRUE(Logged("The end of the final Level Container has been reached."));
  EXPECT_GE(Levels().GetFirstAnimalIDToOccurTargetTimes(50), 0) << "a kill mission still finds a target";
  Restart();
  EXPECT_EQ(Levels().CurrentCampaignLevelIndex(), last);
}

TEST_F(CampaignTest, RepairsASavedPositionAndKeepsTheLevelIfAnyListHasIt) {
  Boot();
  const int last = ListCount() * 10 - 1;
  // A level that exists wins over a list that disagrees: {25, 0} keeps level 25 and saves list 2.
  // Levels outside the campaign go to the nearer end, so 99999 becomes the last and -5 becomes 0.
  const struct {
    int level, list, expected;
  } cases[] = {{25, 0, 25}, {last, 0, last}, {4, -3, 4}, {14, 9999, 14}, {99999, 1, last}, {-5, 2, 0}};
  for (const auto& saved : cases) {
    Reload(saved.level, saved.list);
    EXPECT_EQ(Levels().GetCurrentCampaignLevel().levelIndex, saved.expected);
    EXPECT_EQ(MasterManager::SaveManager().GetInt(SavedInts::CurrentCampaignLevelContainer), saved.expected / 10);
  }
}

TEST_F(CampaignTest, LooksAheadAcrossLists) {
  Boot(Veteran(9));
  // Level 9 is itself a boss level and the range starts with the current level: a range of 10
  // finds it 0 ahead, and a range of 0 looks at no level.
  EXPECT_EQ(Levels().BossFightInRange(10).levelsAhead, 0);
  EXPECT_FALSE(Levels().BossFightInRange(0).found);
  const UpcomingLevel unlock = Levels().AnimalUnlockInRange(10);
  ASSERT_TRUE(unlock.found);
  EXPECT_TRUE(Levels().GetLevelByLevelId(9 + unlock.levelsAhead)->unlocksAnimal);
  EXPECT_FALSE(Levels().GetLevelByLevelId(ListCount() * 10));
  EXPECT_EQ(Levels().GetFirstAnimalIDToOccurTargetTimes(1), Levels().GetCurrentCampaignLevel().levelUnits[0].unitID);
  EXPECT_FALSE(Levels().GetChallengeContainer(ChallengeLevel::None));
  EXPECT_FALSE(Levels().GetChallengeLevel(ChallengeLevel::ForestFrenzy, 999));
}

// A failing ASSERT_TRUE leaves just this helper, so the caller still goes on to its next level.
void ExpectPlayable(const Level& level) {
  SCOPED_TRACE(fmt::format("level {} of {}", level.levelIndex, EnumName(level.challengeLevel)));
  const auto& catalogue = MasterManager::AnimalsContainer();
  std::set<std::pair<int, int>> taken;
  for (const auto& unit : level.levelUnits) {
    const AnimalUnit* kind = catalogue.FindAnimal(unit.unitID);
    ASSERT_TRUE(kind) << unit.unitID;
    // pivotTile is the unit's lowest corner: on a grid 3 wide, a unit 2 wide fits at x = 1 (1 + 2
    // = 3) but not at x = 2.
    EXPECT_TRUE(glm::all(glm::lessThanEqual(unit.pivotTile + kind->size, level.levelGridSize))) << "off the grid";
    // Walks the footprint row by row; for a 2 by 2 unit, cells 0 to 3 give offsets (0,0), (1,0),
    // (0,1), (1,1). A failed insert into taken means that the tile is already covered.
    for (int cell = 0; cell < kind->size.x * kind->size.y; ++cell) {
      const Vec2i tile = unit.pivotTile + Vec2i(cell % kind->size.x, cell / kind->size.x);
      EXPECT_TRUE(taken.emplace(tile.x, tile.y).second) << "two units on one tile";
    }
  }
  if (level.hasBoss) {
    EXPECT_NE(LocManager::Instance().Get(level.bossName), "");
  }
  if (level.unlocksAnimal) {
    EXPECT_EQ(catalogue.GetAnimalUnit(static_cast<int>(level.animalUnlockable))->levelUnlockedAt, level.levelIndex);
  }
}

TEST_F(CampaignTest, EveryLevelAgreesWithTheCatalogue) {
  Boot();
  AreaManager& areas = MasterManager::AreaManager();
  // Counts on across the lists. It rises inside the levelIndex expectation below, so the area and
  // boss checks, which use the same number, have to stay above that line.
  int index = 0;
  for (const auto& path : Levels().campaignLevelContainers) {
    const auto& list = Assets::Load<LevelContainer>(path);
    EXPECT_EQ(list.NumberOfLevels(), 10) << path << " holds " << list.NumberOfLevels()
                                         << " levels, and a campaign list holds exactly ten";
    for (const Level& level : list.levels) {
      SCOPED_TRACE(fmt::format("level {} of {}", level.levelIndex, path));
      const Areas expected = test::AreaOfList(index / 10);
      EXPECT_EQ(EnumName(level.environmentArea), EnumName(expected))
          << "environments/areas.json sets this list in the " << EnumName(expected) << ": give it that \"area\"";
      EXPECT_LT(level.paletteIndex, std::ssize(areas.environmentAreaContainers[level.environmentArea].areaColour))
          << "the " << EnumName(level.environmentArea) << " has no such \"palette\" in environments/areas.json";
      EXPECT_EQ(level.hasBoss, index % 10 == 9) << "the tenth level of each list, and no other, has a boss";
      EXPECT_EQ(level.levelIndex, index++)
          << "the lists of levels/index.json number their levels one after another from 0: check \"firstIndex\"";
      ExpectPlayable(level);
    }
  }
  EXPECT_GT(Levels().GetLevelByLevelId(5)->chestRewards[ChestTypes::BasicChest], 0) << "the chest tutorial needs it";
  // Challenge levels get the unit checks but none of the campaign's rules on area, boss or
  // numbering.
  for (const auto challenge :
       {ChallengeLevel::ForestFrenzy, ChallengeLevel::DesertDisaster, ChallengeLevel::MountainMania}) {
    for (const Level& level : Levels().GetChallengeContainer(challenge)->levels) {
      EXPECT_EQ(level.challengeLevel, challenge);
      ExpectPlayable(level);
    }
  }
  const auto& rewards = MasterManager::RewardsManager();
  for (const auto& queue : {rewards.onboardingRewardQueueBasic, rewards.onboardingRewardQueueEpic}) {
    for (const Animals kind : queue) EXPECT_TRUE(MasterManager::AnimalsContainer().FindAnimal(static_cast<int>(kind)));
  }
}

TEST(LevelFile, DrawsTheArmyRowByRowAndRejectsMistakes) {
  const auto read = [](std::string_view level) {
    const auto text = fmt::format(R"({{"name": "Play", "grid": [3, 2], "levels": [{{"coins": 1, {}}}]}})", level);
    return Data::Parse(text, "test").As<LevelContainer>().levels.at(0);
  };
  // Rows are y and marks are x, so the third mark of the second row lands on tile {2, 1}, and the
  // digits after the name are the rank. A row may stop short of the grid's width, and extra spaces
  // add no tiles.
  const auto unit = read(R"("army": [".", ".  . Boar10"])").levelUnits.at(0);
  EXPECT_EQ(unit, (UnitLoccationContainer{.unitID = 2, .unitRank = 10, .pivotTile = {2, 1}}));
  // In order: no rank, rank 11, an unknown name, four tiles on a grid 3 wide, an army without a
  // unit, three rows on a grid 2 high, and a stray character after the rank.
  for (const char* army : {R"(["Boar"])", R"(["Boar11"])", R"(["Bore1"])", R"([". . . Boar1"])", R"(["."])",
                           R"([".", ".", "Boar1"])", R"(["Boar1!"])"}) {
    EXPECT_THROW(read(std::string(R"("army": )") + army), AssetError) << army;
  }
}

}  // namespace
}  // namespace game
