// The goods of purchases.
#include "monkey/goods.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <numeric>
#include <ranges>
#include <set>

#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "game/core/master_manager.h"
#include "game/progression/store/store_info.h"
#include "game/progression/store/store_manager.h"

namespace monkey {
namespace {

using game::StoreManager;

// The last entry for the product, as the store awards it.
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, game::PurchaseTypes product) {
  // The pointer leads into the caller's vector, so it is good only while that vector stays
  // unchanged.
  const auto found = std::ranges::find(std::views::reverse(entries), product, &Entry::storeID);
  return found == std::views::reverse(entries).end() ? nullptr : &*found;
}

// Looks the product up in each of the store's lists. One that is in none of them still gets a
// Goods, an empty one, so it counts as known in the table.
Goods GoodsOfProduct(game::PurchaseTypes product) {
  const game::StoreInfo& store = game::MasterManager::StoreInfo();
  Goods goods;
  if (FindEntry(store.gemPacks, product)) goods.gems = StoreManager::GetQuantity(product);
  if (const game::PremiumPack* pack = FindEntry(store.premiumPacks, product)) {
    goods.coins = pack->Coins();
    goods.gems = pack->Gems();
    for (const game::CardPack& cards : store.cardPacks) {
      // One range per card, not per pack: two packs of a type with five cards each add ten units,
      // each of rank 1 or 2.
      goods.units.insert(goods.units.end(), static_cast<std::size_t>(pack->CardPacks(cards.type) * cards.cardsRecieved),
                         {1, 2});
    }
  }
  if (const game::StoreChest* chest = FindEntry(store.chests, product)) {
    const auto byRarity = chest->UnitsByRarity();
    // The counts of all rarities are summed, as only the rank matters here, and a chest's units
    // share one rank, so both ends of the range are equal.
    goods.units.insert(goods.units.end(),
                       static_cast<std::size_t>(std::accumulate(byRarity.begin(), byRarity.end(), 0)),
                       {chest->ranksRecieved, chest->ranksRecieved});
  }
  return goods;
}

// Each unit to a rank within its range, fewest choices first: the greedy match of points to intervals.
bool RanksFit(std::vector<int> ranks, std::vector<std::pair<int, int>> ranges) {
  if (ranks.size() != ranges.size()) return false;
  // By highest rank, then lowest. The range that closes first takes the smallest rank it can,
  // which costs the others nothing: a later range that could use that rank reaches at least as
  // high, so it could use the larger one instead. Ranks 2 and 1 with ranges 2-2 and 1-2: 1-2 goes
  // first and takes 1, and 2 is left for 2-2.
  std::ranges::sort(ranges, {}, [](const auto& range) { return std::pair(range.second, range.first); });
  std::multiset<int> left(ranks.begin(), ranks.end());
  for (const auto& [lowest, highest] : ranges) {
    const auto found = left.lower_bound(lowest);
    if (found == left.end() || *found > highest) return false;
    // Erased by iterator, so that one unit of this rank goes; erasing by value would take all
    // units of equal rank.
    left.erase(found);
  }
  return true;
}

}  // namespace

// Adds compares coins and gems with sums made by the same SaturatingAdd, so the two must keep
// adding alike.
Goods& Goods::operator+=(const Goods& other) {
  coins = engine::SaturatingAdd(coins, other.coins);
  gems = engine::SaturatingAdd(gems, other.gems);
  units.insert(units.end(), other.units.begin(), other.units.end());
  return *this;
}

// "coins gems lowest-highest,..." with "." for no units.
std::string Goods::Text() const {
  // 500 gems and two cards give "0 500 1-2,1-2".
  std::vector<std::string> ranks;
  for (const auto& [lowest, highest] : units) ranks.push_back(fmt::format("{}-{}", lowest, highest));
  return fmt::format("{} {} {}", coins, gems, ranks.empty() ? "." : fmt::to_string(fmt::join(ranks, ",")));
}

std::string Goods::Words() const {
  std::vector<std::string> parts;
  if (coins != 0) parts.push_back(fmt::format("{} coins", coins));
  if (gems != 0) parts.push_back(fmt::format("{} gems", gems));
  if (!units.empty()) parts.push_back(fmt::format("{} units", units.size()));
  return parts.empty() ? "nothing" : fmt::to_string(fmt::join(parts, " and "));
}

// Strict: a wrong number of fields or one unreadable number rejects the whole text, so no partly
// read goods come back.
std::optional<Goods> Goods::FromText(std::string_view text) {
  const auto fields = engine::Split(text, ' ');
  if (fields.size() != 3) return std::nullopt;
  const auto coins = engine::ParseInt(fields[0]), gems = engine::ParseInt(fields[1]);
  if (!coins || !gems) return std::nullopt;
  Goods goods{*coins, *gems, {}};
  // Must come before the loop, which would reject "." as a range without two ends.
  if (fields[2] == ".") return goods;
  for (const std::string& range : engine::Split(fields[2], ',')) {
    const auto ends = engine::Split(range, '-');
    if (ends.size() != 2) return std::nullopt;
    const auto lowest = engine::ParseInt(ends[0]), highest = engine::ParseInt(ends[1]);
    if (!lowest || !highest) return std::nullopt;
    goods.units.emplace_back(*lowest, *highest);
  }
  return goods;
}

GoodsTable GoodsInGame() {
  GoodsTable table;
  for (const StoreManager::PurchaseInfo& info : StoreManager::PurchaseCodes()) {
    table.emplace(std::string(info.code), GoodsOfProduct(info.type));
  }
  return table;
}

std::string TableText(const GoodsTable& table) {
  std::string text;
  for (const auto& [product, goods] : table) text += fmt::format("{} {}\n", product, goods.Text());
  return text;
}

GoodsTable TableFromText(std::string_view text) {
  GoodsTable table;
  // A line splits at its first space, so a product id must not contain one. Lines that do not read
  // are skipped, as is the empty piece after the last line break.
  for (const std::string& line : engine::Split(text, '\n')) {
    const auto space = line.find(' ');
    if (space == std::string::npos) continue;
    if (auto goods = Goods::FromText(std::string_view(line).substr(space + 1))) {
      table.emplace(line.substr(0, space), std::move(*goods));
    }
  }
  return table;
}

// No entries give empty goods, not none. A product listed twice is counted twice.
std::optional<Goods> GoodsOf(const GoodsTable& table, const std::vector<std::string>& entries) {
  Goods all;
  for (const std::string& entry : entries) {
    // An entry without a colon is all product: npos + 1 is 0.
    const auto found = table.find(std::string_view(entry).substr(entry.find(':') + 1));
    if (found == table.end()) return std::nullopt;
    all += found->second;
  }
  return all;
}

bool Adds(const Progress& from, const Progress& to, const GoodsTable& table) {
  // The ranges algorithms here need `paid` and `army` sorted in both states. A record that only
  // `to` has fails at once, so Unpaid takes new records out before it calls this.
  if (!std::ranges::includes(from.paid, to.paid)) return false;
  std::vector<std::string> delivered;
  std::ranges::set_difference(from.paid, to.paid, std::back_inserter(delivered));
  // What a delivery sets besides its goods, such as the flag of a first purchase, is no loss.
  if (delivered.empty()) return from.Holds(to);
  if (to.basicChests != from.basicChests || to.epicChests != from.epicChests || to.spins != from.spins) return false;
  const auto goods = GoodsOf(table, delivered);
  // Exact sums, so a surplus fails as well as a lack: 10 gems and a delivery of 500 must make 510.
  // Every old unit must still be there, unchanged.
  if (!goods || to.coins != engine::SaturatingAdd(from.coins, goods->coins) ||
      to.gems != engine::SaturatingAdd(from.gems, goods->gems) || to.level != from.level ||
      to.formation != from.formation || !std::ranges::includes(to.army, from.army)) {
    return false;
  }
  std::vector<Progress::Unit> added;
  std::ranges::set_difference(to.army, from.army, std::back_inserter(added));
  std::vector<int> ranks;
  // Only the ranks of new units are compared, since the goods do not say which kinds come.
  // RanksFit also compares the counts, so one unit too many fails.
  for (const auto& [kind, armyID, rank] : added) ranks.push_back(rank);
  return RanksFit(std::move(ranks), goods->units);
}

}  // namespace monkey

namespace monkey {

// What a purchase's goods would have made of `from` that `to` lacks, such as "gems 510 expected, 10 held".
std::string Shortfall(const Progress& from, const Progress& to, const Goods& goods) {
  std::vector<std::string> missing;
  const auto compare = [&](const char* what, int held, int before, int given) {
    // Differs in either direction, so a surplus is listed too.
    if (const int expected = engine::SaturatingAdd(before, given); held != expected) {
      missing.push_back(fmt::format("{} {} expected, {} held", what, expected, held));
    }
  };
  compare("coins", to.coins, from.coins, goods.coins);
  compare("gems", to.gems, from.gems, goods.gems);
  compare("units", static_cast<int>(to.army.size()), static_cast<int>(from.army.size()),
          static_cast<int>(goods.units.size()));
  // When all three amounts are right, the fault lies elsewhere, such as in the level or a unit's
  // rank, and the full differences tell it.
  return missing.empty() ? Progress::Differences(from, to) : fmt::to_string(fmt::join(missing, ", "));
}

std::optional<std::string> Unpaid(const Progress& from, const Progress& to, const GoodsTable& table) {
  std::vector<std::string> left, kept;
  std::ranges::set_difference(from.paid, to.paid, std::back_inserter(left));
  if (!left.empty()) {
    // A record written in the same moment is no part of the delivery.
    Progress delivered = to;
    // With records a and b before, and b and c after, a has left and b is kept; c is dropped, or
    // Adds would refuse it.
    std::ranges::set_intersection(from.paid, to.paid, std::back_inserter(kept));
    delivered.paid = std::move(kept);
    if (!Adds(from, delivered, table)) {
      const auto goods = GoodsOf(table, left);
      return fmt::format("the purchase {} was paid, and its record went without its goods ({}): {}",
                         fmt::join(left, ", "), goods ? goods->Words() : "of a product unknown to the store",
                         goods ? Shortfall(from, delivered, *goods) : Progress::Differences(from, delivered));
    }
  }
  // Any gain counts as the prize, whatever its size. A delivery cannot hide a spin here, as Adds
  // has already required equal spins for it.
  const bool prize = to.coins > from.coins || to.gems > from.gems || to.army.size() > from.army.size();
  if (to.spins > from.spins && !prize) {
    return fmt::format("a spin of the prize wheel was spent without its prize: {}", Progress::Differences(from, to));
  }
  return std::nullopt;
}

}  // namespace monkey
