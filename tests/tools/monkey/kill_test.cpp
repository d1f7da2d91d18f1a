// The random player's judgement of the save that a kill or a quit left against what the game had shown.
#include "monkey/kill.h"

#include <gtest/gtest.h>

namespace monkey {
namespace {

using namespace std::chrono_literals;
using Kept = Verdict::Kept;

constexpr const char* kGems = "local-1:gems_500";
constexpr const char* kChest = "local-2:chest";

TEST(KilledSittingTest, KeepsWhatWasShownWithinThePatienceOrLacksExactlyTheRecordedGoods) {
  const Progress launched{100, 10, 3, {{2, 0, 1}}, {{0, 1, 1}}};
  Progress bought = launched, rewarded, moved;
  bought.gems = 510;
  rewarded = bought;
  rewarded.coins = 300;
  moved = rewarded;
  moved.formation = {{0, 1, 1}, {0, 2, 1}};
  Progress torn = launched;
  torn.coins = 300;

  const Moment start{};
  KilledSitting sitting;
  sitting.goods = {{"gems_500", {0, 500, {}}}, {"gems_100", {0, 100, {}}}, {"chest", {0, 0, {{2, 2}}}}};
  for (const auto& [at, progress] : {std::pair{0ms, launched}, {300ms, bought}, {600ms, rewarded}, {1500ms, moved}}) {
    sitting.changes.push_back({start + at, progress});
  }
  const struct {
    const char* name;
    std::chrono::milliseconds endedAt;
    std::optional<Saved> disk;
    Kept kept;
    const char* lost = "";
  } cases[]{
      {"the last shown", 2000ms, Saved{moved}, Kept::AsShown},
      {"what held a second before", 2000ms, Saved{rewarded}, Kept::AsShown},
      {"shown, with a purchase to deliver", 2000ms, Saved{rewarded, {kGems}}, Kept::PurchaseAtNextStart},
      {"older", 2000ms, Saved{bought}, Kept::Lost, "coins 300 -> 100"},
      {"older but for the goods of a purchase", 1450ms, Saved{launched, {kGems}}, Kept::PurchaseAtNextStart},
      {"older but for the goods of one of two", 1450ms, Saved{launched, {kChest, kGems}}, Kept::PurchaseAtNextStart},
      {"older without a purchase to deliver", 1450ms, Saved{launched}, Kept::Lost, "gems 510 -> 10"},
      {"older, the goods of another product", 1450ms, Saved{launched, {"local-1:gems_100"}}, Kept::Lost, "gems"},
      {"older, the goods of an unknown product", 1450ms, Saved{launched, {"local-1:nothing"}}, Kept::Lost, "gems"},
      // All shown since holds more than the disk, but the goods make up only a state older than the patience.
      {"older, and more than the goods missing", 2000ms, Saved{launched, {kGems}}, Kept::Lost, "coins 300 -> 100"},
      {"the field as it was", 2600ms, Saved{rewarded}, Kept::Lost, "field without 0@2,1"},
      {"never shown", 2000ms, Saved{torn}, Kept::Lost, "gems 510 -> 10"},
      {"unreadable", 2000ms, std::nullopt, Kept::Lost, "does not read"},
      // A quit has no patience: the disk must hold the very last state.
      {"quit: the last shown", 1600ms, Saved{moved}, Kept::AsShown},
      {"quit: the one before", 1600ms, Saved{rewarded}, Kept::Lost, "field without 0@2,1"},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.name);
    sitting.endedAt = start + one.endedAt;
    const bool quit = std::string_view(one.name).starts_with("quit");
    const Verdict verdict = sitting.Judge(launched, one.disk, quit ? 0s : 1s);
    EXPECT_EQ(verdict.kept, one.kept);
    EXPECT_NE(verdict.lost.find(one.lost), std::string::npos) << verdict.lost;
  }
}

TEST(GoodsTest, AddsExactlyTheGoodsAndNothingElse) {
  const Progress before{100, 10, 3, {{2, 0, 1}}, {{0, 1, 1}}};
  const Goods pack{50, 5, {{1, 2}, {1, 2}, {3, 3}}};
  const auto with = [&](int coins, int gems, std::vector<Progress::Unit> added) {
    Progress after = before;
    after.coins = coins;
    after.gems = gems;
    after.army.insert(after.army.end(), added.begin(), added.end());
    std::ranges::sort(after.army);
    return after;
  };
  Progress moved = with(150, 15, {{4, 1, 3}, {5, 2, 1}, {5, 3, 2}});
  moved.formation = {{0, 2, 1}};
  Progress leveled = with(150, 15, {{4, 1, 3}, {5, 2, 1}, {5, 3, 2}});
  ++leveled.level;
  Progress lostOne = with(150, 15, {{4, 1, 3}, {5, 2, 1}, {5, 3, 2}});
  std::erase(lostOne.army, Progress::Unit{2, 0, 1});
  const struct {
    const char* name;
    Progress after;
    bool adds;
  } cases[]{
      {"the goods", with(150, 15, {{4, 1, 3}, {5, 2, 1}, {5, 3, 2}}), true},
      {"drawn ranks in any order", with(150, 15, {{4, 1, 2}, {5, 2, 3}, {5, 3, 2}}), true},
      {"a rank it cannot come at", with(150, 15, {{4, 1, 3}, {5, 2, 3}, {5, 3, 3}}), false},
      {"a unit short", with(150, 15, {{4, 1, 3}, {5, 2, 1}}), false},
      {"a unit more", with(150, 15, {{4, 1, 3}, {5, 2, 1}, {5, 3, 2}, {5, 4, 1}}), false},
      {"coins short", with(149, 15, {{4, 1, 3}, {5, 2, 1}, {5, 3, 2}}), false},
      {"gems more", with(150, 16, {{4, 1, 3}, {5, 2, 1}, {5, 3, 2}}), false},
      {"the field moved", moved, false},
      {"a level won", leveled, false},
      {"an old unit gone", lostOne, false},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.name);
    EXPECT_EQ(Adds(before, one.after, pack), one.adds);
  }
  EXPECT_TRUE(Adds(before, before, {}));
  // The child writes the table, and the parent judges by what it reads back.
  const GoodsTable table{{"pack", pack}, {"nothing", {}}};
  EXPECT_EQ(TableFromText(TableText(table)), table);
}

}  // namespace
}  // namespace monkey
