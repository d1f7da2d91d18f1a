// Stages battles of any units in the real game, for tests, benchmarks and balancing.
#pragma once

#include <functional>

#include "game/battle/catalogue/animal_enums.h"
#include "game/battle/figures/animal.h"
#include "playtest/player.h"

namespace arena {

struct Entry {
  game::Animals kind{};
  engine::Vec3 at;
  int rank = 1;
  bool boss = false;
};

class Arena {
 public:
  // Takes a game that has just been launched to an empty battlefield, at a level where the player can lose.
  explicit Arena(playtest::Player& player);

  // Both give the unit's first figure. An enemy gets its kind's plain stats, whatever the level.
  game::Animal& AddFriend(const Entry& entry) { return Add(entry, true); }
  game::Animal& AddEnemy(const Entry& entry) { return Add(entry, false); }
  game::Animal& Add(const Entry& entry, bool isPlayer);
  // That many figures of the whole roster in turn, at ranks 1 to 5, in a block of that many rows.
  void AddRoster(int figures, int rows, bool isPlayer);
  // From now on no blow is enough to kill those on the field.
  static void MakeEveryoneTough();

  // Returns once everyone has a target, for the first search would end a stun.
  void Start();
  // Tells whether the condition came true in time. It is asked after every frame.
  bool RunUntil(const std::function<bool()>& condition, double seconds);
  // Until one side is gone.
  bool RunToEnd(double seconds);
  // Ends the battle if one is on, and gives every unit back to the pool.
  void Clear();

 private:
  playtest::Player& player_;
};

}  // namespace arena
