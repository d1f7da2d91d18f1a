// What the wallet holds: currencies and chests.
#pragma once

#include "game/prelude.h"

namespace game {

NAMED_ENUM(Currency, Coins, Gems, StableExpansion)

// Only basic and epic chests are timed and saved; the others are store chests, opened when bought.
NAMED_ENUM(ChestTypes, BasicChest, EpicChest, Puppy, Beast, Kingdom)

// A price or a reward.
struct CurrencyAndType {
  int amount = 0;
  Currency type = Currency::Coins;

  bool operator==(const CurrencyAndType&) const = default;
};

// A number of coins, or { "amount": 5, "type": "Gems" }.
void Read(const Data& data, CurrencyAndType& value);

}  // namespace game
