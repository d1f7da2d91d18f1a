// What the wallet holds: currencies and chests.
#include "game/progression/wallet/currency.h"

#include "engine/base/data.h"

namespace game {

void Read(const Data& data, CurrencyAndType& value) {
  if (data.IsNumber()) {
    value = {data.As<int>(), Currency::Coins};
    return;
  }
  data.Required("amount", value.amount);
  data.Optional("type", value.type);
}

}  // namespace game
