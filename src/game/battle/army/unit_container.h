// The records of an owned unit and of a unit's place on a grid.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {
class Data;
}

namespace game {

// One owned unit.
struct UnitContainer {
  int unitRank = 0;
  int armyID = 0;
  // Stands on the player's grid of the current set-up. Not saved.
  bool onField = false;

  bool operator==(const UnitContainer&) const = default;
};

// One placed unit: the element of formations, of a level's enemies and of published armies.
struct UnitLoccationContainer {
  int unitID = 0;
  int armyID = 0;
  int unitRank = 0;
  // The cell of the unit's footprint that lies on the pivot tile.
  engine::Vec2i anchorTile{0, 0};
  // Column and row; row 0 is the front.
  engine::Vec2i pivotTile{0, 0};
  bool isBoss = false;

  bool operator==(const UnitLoccationContainer&) const = default;
};

using Formation = std::vector<UnitLoccationContainer>;

// { "unit": "Boar", "tile": [2, 0], "rank": 1, "anchor": [0, 0], "boss": false }; the last three may be left out.
void Read(const engine::Data& data, UnitLoccationContainer& record);

}  // namespace game
