// The fixture for tests of figures: the real game at an empty battlefield, on which any units can be set to fight.
#pragma once

#include "arena/arena.h"
#include "engine/audio/audio.h"
#include "support/game_test.h"

namespace test {

class BattleTest : public GameTest {
 protected:
  void SetUp() override {
    WriteSave(Veteran(4));
    Launch();
    arena.emplace(player());
    engine::Audio::OnPlay().Subscribe([this](std::string_view id) { ++timesPlayed[std::string(id)]; });
  }

  // A figure that outlasts any test and does next to no harm.
  static game::Animal& Dummy(game::Animal& figure) {
    figure.health = figure.maxHealth = 100000;
    figure.damage = 1;
    return figure;
  }
  // A harmless, lasting figure with no perk to get in the way.
  game::Animal& AddDummyEnemy(engine::Vec3 at) { return Dummy(arena->AddEnemy({game::Animals::Kangaroo, at})); }
  static float Lost(const game::Animal& figure) { return figure.maxHealth - figure.health; }

  std::map<std::string, int> timesPlayed;
  std::optional<arena::Arena> arena;
};

}  // namespace test
