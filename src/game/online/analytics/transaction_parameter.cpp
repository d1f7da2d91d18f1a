// One item received or spent in a reported transaction.
#include "game/online/analytics/transaction_parameter.h"

#include "engine/base/strings.h"
#include "game/battle/catalogue/animals_container.h"
#include "game/core/master_manager.h"
#include "game/progression/wallet/currency.h"

namespace game {

// Builds the items of a reported transaction and turns each into event parameters. Gems count as
// premium, and everything else built here as grind.
TransactionParameter TransactionParameter::OfCurrency(Currency currency, int amount) {
  return {std::string(EnumName(currency)), currency == Currency::Gems ? ItemType::premium : ItemType::grind, amount};
}

TransactionParameter TransactionParameter::Chest(ChestTypes type) {
  return {std::string(EnumName(type)), ItemType::grind, 1};
}

TransactionParameter TransactionParameter::Unit(int unitID, int amount, int rank) {
  const Animals kind = MasterManager::AnimalsContainer().GetEnum(unitID);
  // The rank travels as an additional property, which ToAnalyticsDictionary puts beside the name,
  // type and amount.
  return {ToLower(EnumName(kind)), ItemType::grind, amount, {{"rank", rank}}};
}

std::vector<TransactionParameter> TransactionParameter::Units(std::span<const int> unitIDs) {
  std::vector<TransactionParameter> items;
  for (auto id = unitIDs.begin(); id != unitIDs.end(); ++id) {
    // Looks only at the ids before this one: a hit means the kind is already counted. For 7, 3, 7
    // the result is 7 with amount 2, then 3 with amount 1.
    if (std::find(unitIDs.begin(), id, *id) != id) continue;
    items.push_back(Unit(*id, static_cast<int>(std::ranges::count(unitIDs, *id))));
  }
  return items;
}

EventParameters TransactionParameter::ToAnalyticsDictionary() const {
  // Works on a copy, so the item itself stays unchanged.
  EventParameters dictionary = AdditionalProperties;
  dictionary.SetAll({{"value", Amount}, {"name", Name}, {"type", EnumName(Type)}});
  return dictionary;
}

}  // namespace game
