// The random player's judgement of the save that a kill or a quit left against what the game had shown.
#include "monkey/kill.h"

#include <gtest/gtest.h>

namespace monkey {
namespace {

using namespace std::chrono_literals;
using Kept = Verdict::Kept;

// Checks how a saved state is judged against a timed history of the states a game had shown. The
// first two tests build such histories and compare the verdict of Judge, and the text of what was
// lost, with a table of cases. The others check what surrounds that: comparing two states,
// carrying them as text, and telling whether a change is exactly the delivery of paid goods. A
// payment record ends in the product's name after the colon, which is the key to its goods.
constexpr const char* kGems = "local-1:gems_500";

Progress Paying(Progress progress, std::vector<std::string> paid) {
  progress.paid = std::move(paid);
  return progress;
}

// A disk state passes if it was shown within the patience before the end, or if adding the goods
// of its recorded purchase makes it such a state. With an end at 2000ms and a patience of one
// second, the states from 1000ms on count: `rewarded`, which held from 600ms to 1500ms, and
// `moved`, but not `bought`, which gave way at 600ms.
TEST(KilledSittingTest, KeepsWhatWasShownWithinThePatienceOrLacksExactlyTheRecordedGoods) {
  const Progress launched{100, 10, 3, {{2, 0, 1}}, {{0, 1, 1}}, {}};
  const Progress paying = Paying(launched, {kGems});
  // Each state builds on the one before. `bought` starts from `launched` and not from `paying`, so
  // its goods arrive and its record goes in the same step. `torn` has the later coins without the
  // gems, a mix that was never on show.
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
  sitting.goods = {{"gems_500", {0, 500, {}}}, {"gems_100", {0, 100, {}}}};
  // Listed in order of time; a state holds until the next one's moment.
  for (const auto& [at, progress] :
       {std::pair{0ms, launched}, {200ms, paying}, {300ms, bought}, {600ms, rewarded}, {1500ms, moved}}) {
    sitting.changes.push_back({start + at, progress});
  }
  const struct {
    const char* name;
    std::chrono::milliseconds endedAt;
    std::optional<Progress> disk;
    Kept kept;
    // The empty default is found in any text, so a case without it checks the verdict alone.
    const char* lost = "";
  } cases[]{
      {"the last shown", 2000ms, moved, Kept::AsShown},
      {"what held a second before", 2000ms, rewarded, Kept::AsShown},
      {"older", 2000ms, bought, Kept::Lost, "coins 300 -> 100"},
      {"the record, before its goods came", 1250ms, paying, Kept::PurchaseAtNextStart},
      {"the record, after its goods came", 1450ms, paying, Kept::PurchaseAtNextStart},
      {"older without the record", 1450ms, launched, Kept::Lost, "gems 510 -> 10"},
      {"the record forgotten", 1250ms, launched, Kept::Lost, "paid without local-1:gems_500"},
      {"the record of another product", 1450ms, Paying(launched, {"local-1:gems_100"}), Kept::Lost, "gems"},
      {"the record of an unknown product", 1450ms, Paying(launched, {"local-1:nothing"}), Kept::Lost, "gems"},
      // All shown since holds more than the disk, but its goods make up only a state older than the patience.
      {"the record, and more than its goods missing", 2000ms, paying, Kept::Lost, "coins 300 -> 100"},
      {"the field as it was", 2600ms, rewarded, Kept::Lost, "field without 0@2,1"},
      {"never shown", 2000ms, torn, Kept::Lost, "gems 510 -> 10"},
      {"unreadable", 2000ms, std::nullopt, Kept::Lost, "does not read"},
      // A quit has no patience: the disk must hold the very last state.
      {"quit: the last shown", 1600ms, moved, Kept::AsShown},
      {"quit: the one before", 1600ms, rewarded, Kept::Lost, "field without 0@2,1"},
      {"quit: the record forgotten", 250ms, launched, Kept::Lost, "paid without local-1:gems_500"},
  };
  // The record alone is tried at three ends. At 1250ms the window opens at 250ms, while `paying`
  // itself was shown. At 1450ms it opens at 450ms, and 10 gems plus 500 make `bought`, still
  // within reach. At 2000ms that same sum is too old, and the 300 coins shown since are missing.
  for (const auto& one : cases) {
    SCOPED_TRACE(one.name);
    sitting.endedAt = start + one.endedAt;
    // The name decides the patience: a case whose name starts with "quit" is judged with none, so
    // renaming one changes what it tests.
    const bool quit = std::string_view(one.name).starts_with("quit");
    const Verdict verdict = sitting.Judge(launched, one.disk, quit ? 0s : 1s);
    EXPECT_EQ(verdict.kept, one.kept);
    EXPECT_NE(verdict.lost.find(one.lost), std::string::npos) << verdict.lost;
  }
}

// Whatever the patience, a payment answered stays on disk as its record or its goods, and a moment that took a payment
// without what it owes is a loss.
TEST(KilledSittingTest, APaymentStaysOnDiskAsItsRecordOrItsGoodsWhateverThePatience) {
  const Progress launched{100, 10, 3, {{2, 0, 1}}, {{0, 1, 1}}, {}};
  const Progress paying = Paying(launched, {kGems});
  Progress confirmed = launched, bought = launched, spun = launched, won = launched;
  bought.gems = 510;
  // The record gone before its goods came, as a confirmation written on its own would leave it.
  confirmed.values = {{"Purchasing_Transactions", "1"}};
  // The spin is counted while the coins stand at 100; `won` has the same spin with its prize, at
  // 150.
  spun.spins = 1;
  won = spun;
  won.coins = 150;
  const Moment start{};
  const GoodsTable goods{{"gems_500", {0, 500, {}}}};
  const auto sitting = [&](std::vector<std::pair<std::chrono::milliseconds, Progress>> shown) {
    KilledSitting one{.goods = goods};
    for (auto& [at, progress] : shown) one.changes.push_back({start + at, std::move(progress)});
    // The end comes 500ms after the start and the patience is a whole second, so even the launched
    // state is recent enough. A loss in these cases therefore comes from the rules on payments and
    // spins, not from age.
    one.endedAt = start + 500ms;
    return one;
  };
  // A payment still awaiting its goods may be missing from disk, but once the goods were shown it
  // may not. A spin shown together with its prize carries no such duty, so the disk may lack both.
  // A moment between record and goods is a loss even when the disk ended up with the goods.
  const struct {
    const char* name;
    KilledSitting sitting;
    Progress disk;
    Kept kept;
    const char* lost = "";
  } cases[]{
      {"delivered, and the disk before the payment", sitting({{100ms, paying}, {200ms, bought}}), launched, Kept::Lost,
       "paid without local-1:gems_500"},
      {"delivered, and the record on disk", sitting({{100ms, paying}, {200ms, bought}}), paying,
       Kept::PurchaseAtNextStart},
      {"not yet delivered, and the disk before the payment", sitting({{100ms, paying}}), launched, Kept::AsShown},
      {"the record gone before its goods, on disk", sitting({{100ms, paying}, {150ms, confirmed}, {200ms, bought}}),
       confirmed, Kept::Lost,
       "on disk, the purchase local-1:gems_500 was paid, and its record went without its goods "
       "(500 gems): gems 510 expected, 10 held"},
      {"the record gone before its goods, and the goods on disk",
       sitting({{100ms, paying}, {150ms, confirmed}, {200ms, bought}}), bought, Kept::Lost,
       "which a kill at that moment loses"},
      {"a spin before its prize, on disk", sitting({{100ms, spun}, {300ms, won}}), spun, Kept::Lost,
       "on disk, a spin of the prize wheel was spent without its prize"},
      {"a spin with its prize", sitting({{100ms, won}}), won, Kept::AsShown},
      {"a spin with its prize, and the disk before it", sitting({{100ms, won}}), launched, Kept::AsShown},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.name);
    const Verdict verdict = one.sitting.Judge(launched, one.disk, 1s);
    EXPECT_EQ(verdict.kept, one.kept);
    EXPECT_NE(verdict.lost.find(one.lost), std::string::npos) << verdict.lost;
  }
}

// Every saved value counts, as the line that the child writes carries it, and a default taken meets its absence.
TEST(ProgressTest, ComparesEverySavedValueAndReadsItsLineBack) {
  // The counts at the end are not zero, so that one dropped from the text would break the equality
  // below.
  Progress shown{100, 10, 3, {{2, 0, 1}}, {}, {kGems}, 1, 2, 1};
  // The values are JSON text, so a string keeps its quotes, and this one has spaces and colons to
  // get through the line intact. The tilde marks a default that was taken: "~0" agrees with a
  // missing key or a written 0, but not with 3.
  shown.values = {{"DailyMissions", R"("Win:Easy:2 of 3")"}, {"Food", "~0"}, {"Sound", "1"}};
  EXPECT_EQ(Progress::FromText(shown.Text()), shown);
  const auto kept = [&](auto change) {
    Progress disk = shown;
    change(disk);
    return disk;
  };
  const struct {
    const char* name;
    Progress disk;
    const char* differs;
  } cases[]{
      {"the same", shown, ""},
      {"without the default", kept([](Progress& p) { p.values.erase("Food"); }), ""},
      {"with the default written", kept([](Progress& p) { p.values["Food"] = "0"; }), ""},
      {"another value in its place", kept([](Progress& p) { p.values["Food"] = "3"; }), "Food 0 -> 3"},
      {"a value lost", kept([](Progress& p) { p.values.erase("Sound"); }), "without Sound 1"},
      {"a value never shown", kept([](Progress& p) { p.values["Gift"] = "1"; }), "with Gift 1"},
      {"a chest never stored", kept([](Progress& p) { p.basicChests = 0; }), "basic chests 1 -> 0"},
      {"a spin unsaved", kept([](Progress& p) { p.spins = 0; }), "spins 1 -> 0"},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.name);
    // An empty `differs` means that the two states must agree. The search below finds an empty
    // text anywhere, so for those cases this line is the real check.
    EXPECT_EQ(shown.Holds(one.disk), std::string_view(one.differs).empty());
    EXPECT_NE(Progress::Differences(shown, one.disk).find(one.differs), std::string::npos);
  }
  // A start may renew the day's missions, a challenge's tries and any wait, and nothing else.
  Progress renewed = shown;
  // Adds a wait and a count of tries to the missions already there. All three must drop out,
  // leaving the food and the sound.
  renewed.values.insert({{"BasicChestEndTime", R"("2030-01-31 13:05:00")"}, {"Forest_timesAttempted", "2"}});
  EXPECT_EQ(renewed.Unrenewed().values, (Progress::Values{{"Food", "~0"}, {"Sound", "1"}}));
}

// The change must add up to the goods of the records that disappeared, with the rest of the state
// untouched.
TEST(GoodsTest, AddsExactlyTheGoodsOfWhatWasDeliveredAndNothingElse) {
  // The pack brings 50 coins, 5 gems and three units, each given as the lowest and highest rank it
  // may come at: two at 1 to 2 and one at exactly 3.
  const GoodsTable table{{"pack", {50, 5, {{1, 2}, {1, 2}, {3, 3}}}}, {"nothing", {}}};
  const Progress before{100, 10, 3, {{2, 0, 1}}, {{0, 1, 1}}, {"local-1:pack", "local-2:nothing"}};
  const auto with = [&](int coins, int gems, std::vector<Progress::Unit> added) {
    Progress after = before;
    after.coins = coins;
    after.gems = gems;
    after.army.insert(after.army.end(), added.begin(), added.end());
    // Sorted, so the order in which a case lists its units makes no difference.
    std::ranges::sort(after.army);
    after.paid = {};
    return after;
  };
  // The last number is the rank. Ranks 3, 1 and 2 fit the pack: the 3 takes the fixed place and
  // the others the two open ones.
  const std::vector<Progress::Unit> units{{4, 1, 3}, {5, 2, 1}, {5, 3, 2}};
  const Progress delivered = with(150, 15, units);
  // Each copy departs from a full delivery in one respect, except `other`. That one starts from
  // the state before and loses just the record whose product has no goods, so nothing else may
  // change.
  Progress moved = delivered, leveled = delivered, lostOne = delivered, kept = delivered, other = before;
  moved.formation = {{0, 2, 1}};
  ++leveled.level;
  std::erase(lostOne.army, Progress::Unit{2, 0, 1});
  kept.paid = before.paid;
  other.paid = {"local-1:pack"};
  // Ranks 2, 3 and 2 can be dealt out to the pack's places, but 3, 3 and 3 cannot, as two of the
  // places stop at 2. The coins must come to exactly 100 + 50 and the gems to 10 + 5, so one too
  // few or too many fails.
  const struct {
    const char* name;
    Progress after;
    bool adds;
  } cases[]{
      {"nothing delivered", before, true},
      {"the goods", delivered, true},
      {"the one without goods", other, true},
      {"drawn ranks in any order", with(150, 15, {{4, 1, 2}, {5, 2, 3}, {5, 3, 2}}), true},
      {"a rank it cannot come at", with(150, 15, {{4, 1, 3}, {5, 2, 3}, {5, 3, 3}}), false},
      {"a unit short", with(150, 15, {{4, 1, 3}, {5, 2, 1}}), false},
      {"a unit more", with(150, 15, {{4, 1, 3}, {5, 2, 1}, {5, 3, 2}, {5, 4, 1}}), false},
      {"coins short", with(149, 15, units), false},
      {"gems more", with(150, 16, units), false},
      {"nothing delivered, and coins more", with(150, 10, {}), false},
      {"the goods, and the record kept", kept, false},
      {"the field moved", moved, false},
      {"a level won", leveled, false},
      {"an old unit gone", lostOne, false},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.name);
    EXPECT_EQ(Adds(before, one.after, table), one.adds);
  }
  // The child writes the table, and the parent judges by what it reads back.
  EXPECT_EQ(TableFromText(TableText(table)), table);
}

}  // namespace
}  // namespace monkey
