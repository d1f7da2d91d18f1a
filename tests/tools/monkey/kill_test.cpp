// The random player's judgement of the save that a kill left against what the game had shown.
#include "monkey/kill.h"

#include <gtest/gtest.h>

namespace monkey {
namespace {

using namespace std::chrono_literals;
using Kept = Verdict::Kept;

TEST(KilledSittingTest, KeepsWhatWasShownWithinThePatienceOrWhatTheNextStartDelivers) {
  const Progress launched{100, 10, 3, {{2, 0, 1}}, {{0, 1, 1}}};
  Progress bought = launched, rewarded, moved;
  bought.gems = 510;
  rewarded = bought;
  rewarded.coins = 300;
  moved = rewarded;
  moved.formation = {{0, 2, 1}};
  Progress torn = launched;
  torn.coins = 300;

  const Moment start{};
  KilledSitting sitting;
  for (const auto& [at, progress] : {std::pair{0ms, launched}, {300ms, bought}, {600ms, rewarded}, {1500ms, moved}}) {
    sitting.changes.push_back({start + at, progress});
  }
  const struct {
    const char* name;
    std::chrono::milliseconds killedAt;
    std::optional<Saved> disk;
    Kept kept;
    const char* lost = "";
  } cases[]{
      {"the last shown", 2000ms, Saved{moved}, Kept::AsShown},
      {"what held a second before", 2000ms, Saved{rewarded}, Kept::AsShown},
      {"shown, with a purchase to deliver", 2000ms, Saved{rewarded, 1}, Kept::PurchaseAtNextStart},
      {"older", 2000ms, Saved{bought}, Kept::Lost, "coins 300 -> 100"},
      {"older but for the goods of a purchase", 1450ms, Saved{launched, 1}, Kept::PurchaseAtNextStart},
      {"older without a purchase to deliver", 1450ms, Saved{launched}, Kept::Lost, "gems 510 -> 10"},
      {"older, and more than the goods missing", 2000ms, Saved{launched, 1}, Kept::Lost, "coins 300 -> 100"},
      {"the field as it was", 2600ms, Saved{rewarded}, Kept::Lost, "field without 0@2,1"},
      {"never shown", 2000ms, Saved{torn}, Kept::Lost, "gems 510 -> 10"},
      {"unreadable", 2000ms, std::nullopt, Kept::Lost, "does not read"},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.name);
    sitting.killedAt = start + one.killedAt;
    const Verdict verdict = sitting.Judge(launched, one.disk, 1s);
    EXPECT_EQ(verdict.kept, one.kept);
    EXPECT_NE(verdict.lost.find(one.lost), std::string::npos) << verdict.lost;
  }
}

}  // namespace
}  // namespace monkey
