// Reading a placed unit from level data.
#include "game/battle/army/unit_container.h"

#include "engine/base/data.h"
#include "game/battle/catalogue/animal_enums.h"
#include "game/core/global.h"

namespace game {

// Fills a placed unit from level data and then checks its rank and tile; `armyID` is not read and
// keeps the value it had.
void Read(const Data& data, UnitLoccationContainer& record) {
  record.unitID = static_cast<int>(data.Get<Animals>("unit"));
  record.unitRank = data.Get("rank", 1);
  data.Required("tile", record.pivotTile);
  data.Optional("anchor", record.anchorTile);
  data.Optional("boss", record.isBoss);
  // A rank that was left out has become 1 by now, and passes.
  data.Check(record.unitRank >= 1 && record.unitRank <= Global::maxRank, "the rank must be from 1 to 10");
  data.Check(record.pivotTile.x >= 0 && record.pivotTile.y >= 0, "a tile is never negative");
}

}  // namespace game
