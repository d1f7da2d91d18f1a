// The owned army: loading, army ids and merging.
#include <gmock/gmock.h>

#include "support/field_test.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using enum Animals;

constexpr int kBoar = static_cast<int>(Boar);

using ArmyTest = FieldTest;

TEST_F(ArmyTest, ANewPlayerAndOneLeftWithoutUnitsGetTheStartingArmy) {
  // Two saves lead to the same army: one with nothing in it, and one of a player who has got
  // further but whose inventory holds no units.
  for (const SavedValues& save : {SavedValues{}, Veteran(4, {{"ArmyInventory", "2:-1:-1"}})}) {
    Boot(save);
    EXPECT_THAT(Army().GetUnits(kBoar), ElementsAre(UnitContainer{1, 0, false}, UnitContainer{1, 1, false}));
    EXPECT_EQ(Army().AmountInBarracks(), 0);
  }
}

TEST_F(ArmyTest, PassedUnlocksAreFilledInAndFreedIdsReused) {
  // The three units have the ids 0, 1 and 2. The save names no other animal, yet Squirrel, which
  // this player has already passed, reads as owned with an amount of zero.
  Boot(WithArmy(2, {{}, {}, {}}));
  EXPECT_EQ(Army().GetAmountOwned(static_cast<int>(Squirrel)), 0);
  EXPECT_FALSE(Army().AnimalUnlocked(static_cast<int>(Kangaroo)));
  EXPECT_THAT(Army().GetAllAnimalIDsInArmy(), ElementsAre(kBoar));

  Army().SellAnimal(kBoar, 1);
  // The id freed by the sale is given out first; the next unit then gets 3, the first number past
  // those in use. An unknown kind such as 9999 is taken in as a Boar.
  EXPECT_EQ(Army().AddToArmy(kBoar), 1);
  EXPECT_EQ(Army().AddToArmy(9999), 3);
  EXPECT_EQ(Army().TryGetAnimalID(3), kBoar);
}

TEST_F(ArmyTest, OnlyEqualRanksBelowTheTopMerge) {
  Boot(WithArmy(2, {{Boar, 10}, {Boar, 10}, {Boar, 3}, {Boar, 4}}));
  // Rank 10 is the top, so equal ranks are not enough there. A refused merge returns the first
  // unit as it was and uses up neither, hence the four units at the end.
  EXPECT_FALSE(Army().AnimalsCanMerge(kBoar, 0, 1));
  EXPECT_EQ(Army().MergeAnimals(kBoar, 0, 1).unitRank, 10);
  EXPECT_EQ(Army().MergeAnimals(kBoar, 2, 3).unitRank, 3);
  EXPECT_EQ(Army().GetMergeableCount(), 0);
  EXPECT_EQ(Army().ArmySize(), 4);
}

TEST_F(ArmyTest, MergeAllKeepsTheUnitsOnTheGrid) {
  BootToSetUp(
      WithArmy(2, {{}, {Boar, 1, {{0, 0}}}, {}, {Boar, 1, {{1, 0}}}, {Boar, 3, {{2, 0}}}, {Boar, 3, {{3, 0}}}}));
  Play(
      "tap BattlefieldSetUp/Barracks\nwait 0.5\ntap BattlefieldSetUp/MergeAll\nuntil MergeAll 2\ntap "
      "MergeAll/Yes\nwait 1");
  // Four units of rank 1 make two of rank 2, and the pair of rank 3 makes one of rank 4. The two
  // units waiting in the barracks give way to those on the grid, and where both stood on it the
  // first one's cell is kept.
  EXPECT_THAT(Formation(), ElementsAre("2@0,0", "2@1,0", "4@2,0"));
  EXPECT_EQ(Army().ArmySize(), 3);
  EXPECT_EQ(Battle().PlayerArmySize(), 3);
}

TEST_F(ArmyTest, MergeAllWithNoPairSaysWhetherTheTwinsAreAtTheTopRank) {
  constexpr const char* kTopRank = "Your matching toys are already at the top rank and cannot merge any further.";
  constexpr const char* kNoPair = "Nothing to merge yet. You need two toys of the same kind and rank.";
  // The cases differ in one thing each: a true pair that is at the top, the same kind with unequal
  // ranks, and equal ranks of different kinds. Only the first has twins to speak of.
  const std::pair<std::vector<Owned>, const char*> cases[] = {
      {{{Boar, 10, {{0, 0}}}, {Boar, 10}, {Boar, 10}}, kTopRank},
      {{{Boar, 10, {{0, 0}}}, {Boar, 9}}, kNoPair},
      {{{Boar, 10, {{0, 0}}}, {Deer, 10}}, kNoPair},
  };
  for (const auto& [army, body] : cases) {
    BootToSetUp(WithArmy(2, army));
    Play("tap BattlefieldSetUp/Barracks\nwait 0.5\ntap BattlefieldSetUp/MergeAll\nuntil MergeFail 2");
    EXPECT_TRUE(Shows(body)) << army.size() << " units, the second of rank " << army[1].rank;
  }
}

TEST_F(ArmyTest, AFirstMergeSurvivesAKillWhole) {
  // The best rank so far is saved as 1, so reaching 2 is a first and brings up the preview.
  BootToSetUp(WithArmy(2, {{Boar, 1, {{0, 0}}}, {Boar, 1, {{1, 0}}}}, {{"LargestAnimalRankAchieved_2", 1}}));
  Battle().MergerAllAnimals();
  Play("until ToyPreview 2");
  // The game is killed while the preview is still open, so the merged unit, its cell and the loss
  // of the other unit must all have been saved by then.
  KillAndRestart();
  EXPECT_THAT(Formation(), ElementsAre("2@0,0"));
  EXPECT_EQ(Army().ArmySize(), 1);
}

TEST_F(ArmyTest, TheQueueSkipsNonsenseAndUnitsAlreadyPlaced) {
  // Of the queue's entries, x is no number, 0 is already on the grid and 7 belongs to no unit.
  // Only 1 is left to be placed, and the queue is empty afterwards.
  BootToSetUp(WithArmy(2, {{Boar, 1, {{2, 1}}}, {Boar, 2}}, {{"NewAnimalQueue", "x,0,7,1"}}));
  EXPECT_THAT(Formation(), ElementsAre("1@2,1", "2@0,0"));
  EXPECT_EQ(Battle().PlayerArmySize(), 2);
  EXPECT_TRUE(Army().GetNewAnimalQueue().empty());
}

}  // namespace
}  // namespace test
