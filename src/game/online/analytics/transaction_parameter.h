// One item received or spent in a reported transaction.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/prelude.h"
#include "platform/event_parameters.h"

namespace game {

enum class ChestTypes;
enum class Currency;
using platform::EventParameters;

struct TransactionParameter {
  NAMED_MEMBER_ENUM(ItemType, premium, grind)

  std::string Name;
  ItemType Type = ItemType::grind;
  int Amount = 0;
  EventParameters AdditionalProperties{};

  static TransactionParameter Coins(int amount) { return {"Coins", ItemType::grind, amount}; }
  static TransactionParameter Gems(int amount) { return {"Gems", ItemType::premium, amount}; }
  static TransactionParameter Tickets(int amount) { return {"tickets", ItemType::grind, amount}; }
  static TransactionParameter OfCurrency(Currency currency, int amount);
  static TransactionParameter Chest(ChestTypes type);
  static TransactionParameter Unit(int unitID, int amount = 1, int rank = 1);
  // One item of rank 1 for each kind, in order of first appearance.
  static std::vector<TransactionParameter> Units(std::span<const int> unitIDs);

  EventParameters ToAnalyticsDictionary() const;
};

}  // namespace game
