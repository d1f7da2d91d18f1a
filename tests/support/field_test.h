// The fixture for tests on the battlefield: it starts from a given army and opens the set-up.
#pragma once

#include "game/battle/army/army_manager.h"
#include "game/battle/catalogue/animal_enums.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/master_manager.h"
#include "game/progression/levels/level.h"
#include "support/game_test.h"

namespace test {

// An owned unit, on a tile or in the barracks. Its army id is its place in the list.
struct Owned {
  game::Animals kind = game::Animals::Boar;
  int rank = 1;
  std::optional<engine::Vec2i> tile{};
};

// A veteran's save with that army, for whom no merge is the first of its rank.
SavedValues WithArmy(int levelIndex, const std::vector<Owned>& army, SavedValues more = {});

class FieldTest : public GameTest {
 protected:
  static game::ArmyManager& Army() { return game::MasterManager::ArmyManager(); }
  static game::BattleManager& Battle() { return game::MasterManager::BattleManager(); }
  // The player's formation as "rank@column,row" for each unit, sorted.
  static std::vector<std::string> Formation();
  // Where a tap reaches a tile of the player's grid, and the feet of whatever stands on it.
  static engine::Vec2 Tile(int column, int row);

  // From the splash or the main menu to the current level's set-up, by taps.
  void OpenSetUp();
  void BootToSetUp(const SavedValues& values);
  // Replaces the set-up's level with a level of no series that has those enemies, on a grid of that size or of the
  // default one.
  void Face(const game::Formation& enemies, bool boss = false, std::optional<engine::Vec2i> gridSize = {});
  // Where a tap reaches the sell zone, which shows only during a drag.
  static engine::Vec2 SellZone();
  // Carries the unit at `from` to the sell zone.
  void DragToSellZone(engine::Vec2 from);
  // Presses, holds and moves to `to`, without letting go.
  void Carry(engine::Vec2 from, engine::Vec2 to);
};

}  // namespace test
