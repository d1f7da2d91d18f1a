// The whole game as a player meets it: a drawn battle, the start-up, the first opening of screens, and memory.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "arena/scratch_game.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/master_manager.h"

namespace {

using namespace game;

void DrawAndWait() {
  DrawFrame();
  gl::Finish();
}

void RunDrawnFrame() { World::Current().RunFrame(1.0 / 60, DrawAndWait); }

// Six rows of five a side, of ten kinds. Nobody dies unless `mortal`.
void FieldArmies(arena::ScratchGame& game, bool mortal) {
  constexpr Animals kKinds[] = {Animals::Boar, Animals::Kangaroo, Animals::Monkey, Animals::Hawk, Animals::Giraffe,
                                Animals::Deer, Animals::Dog,      Animals::Cat,    Animals::Lion, Animals::Horse};
  for (int i = 0; i < 60; ++i) {
    const bool isPlayer = i % 2 == 0;
    const Vec3 at{i / 2 % 6 - 2.5f, 0, (2 + i / 12) * (isPlayer ? -1 : 1)};
    Animal& figure = game.arena.Add({kKinds[i / 2 % std::size(kKinds)], at, 1 + i % 5}, isPlayer);
    if (!mortal) figure.health = figure.maxHealth = 1e8f;
  }
  game.arena.Start();
}

// Logic, effects and HUD at 540x960. Compare with BareDraw/toys:60.
void BattleFrame(benchmark::State& state) {
  arena::ScratchGame game;
  SetSmoothing(state.range(0) ? Smoothing::Filter : Smoothing::Samples);
  FieldArmies(game, false);
  game.player.Wait(3);
  for (int frame = 0; frame < 60; ++frame) RunDrawnFrame();

  int mostCalls = 0;
  for ([[maybe_unused]] const auto iteration : state) {
    RunDrawnFrame();
    mostCalls = std::max(mostCalls, DrawCallCount());
  }
  const BattleManager& battle = MasterManager::BattleManager();
  state.counters["figures"] = battle.PlayerArmySize() + battle.EnemyArmySize();
  state.counters["drawCalls"] = mostCalls;
}

// The heap of an undrawn game, so without the graphics driver's, after 20 battles and after 100 more.
void MemoryOverBattles(benchmark::State& state) {
  arena::ScratchGame game;
  const auto megabytesAfter = [&](int battles) {
    for (int battle = 0; battle < battles; ++battle) {
      FieldArmies(game, true);
      game.arena.RunToEnd(120);
      game.arena.Clear();
    }
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
  };
  for ([[maybe_unused]] const auto iteration : state) {
    state.counters["firstMB"] = megabytesAfter(20);
    state.counters["lastMB"] = megabytesAfter(100);
  }
}

BENCHMARK(BattleFrame)
    ->ArgName("filter")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(MemoryOverBattles)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
