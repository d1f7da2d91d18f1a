// What a purchase gives, as the running game's store data says, and whether a change of progress is exactly that.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "monkey/progress.h"

namespace monkey {

struct Goods {
  int coins = 0, gems = 0;
  // The lowest and highest rank of each unit: a chest's come at one rank, a card's rank is drawn.
  std::vector<std::pair<int, int>> units;

  bool operator==(const Goods&) const = default;
  Goods& operator+=(const Goods& other);
  // One line without spaces at either end, which FromText reads back.
  std::string Text() const;
  static std::optional<Goods> FromText(std::string_view text);
  // For a person, such as "500 gems and 3 units".
  std::string Words() const;
};

// By product id.
using GoodsTable = std::map<std::string, Goods, std::less<>>;

// Every product's goods, with the remote overrides of the running game.
GoodsTable GoodsInGame();
// Lines of "product goods".
std::string TableText(const GoodsTable& table);
GoodsTable TableFromText(std::string_view text);

// The goods of all the entries of a record of purchases; none if one is of an unknown product.
std::optional<Goods> GoodsOf(const GoodsTable& table, const std::vector<std::string>& entries);

// Whether `to` is `from` with some of its recorded purchases delivered, and nothing else: their entries gone from the
// record, their coins and gems added, and as many new units as they give at ranks they may come at, with the level
// and the field, the chests and the spins as they were. With none delivered, they must hold the same.
bool Adds(const Progress& from, const Progress& to, const GoodsTable& table);

// What `to`, coming straight after `from`, took without what it owes for it, which a kill then would lose: a
// purchase's record gone without its goods, or a spin of the prize wheel spent without a prize. None when it owes
// nothing.
std::optional<std::string> Unpaid(const Progress& from, const Progress& to, const GoodsTable& table);

}  // namespace monkey
