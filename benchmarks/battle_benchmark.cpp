// The cost of a battle's fixed step, against that of the crowd steering inside it.
#include <benchmark/benchmark.h>

#include "arena/scratch_game.h"
#include "engine/navigation/nav_mesh.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/master_manager.h"

namespace {

using namespace game;

constexpr int kRows = 5;
constexpr double kSecondsToEngage = 8;
// Every size is timed over this same stretch of its battle, which is staged anew for as long as the run needs.
constexpr int kTimedSteps = 250;

void Step() { World::Current().RunFrame(Time::kFixedStep); }

// The front grows with the armies, so every size is equally crowded.
void StartBattle(arena::ScratchGame& game, int figures) {
  game.arena.Clear();
  const int columns = figures / 2 / kRows;
  World::Current().Find<NavMesh>()->Rebuild({static_cast<float>(columns) + 6, 22});
  for (const bool isPlayer : {true, false}) game.arena.AddRoster(figures / 2, kRows, isPlayer);
  arena::Arena::MakeEveryoneTough();
  game.arena.Start();
  game.player.Wait(kSecondsToEngage);
}

void TimeBattle(benchmark::State& state, const Action& step) {
  arena::ScratchGame game;
  while (state.KeepRunningBatch(kTimedSteps)) {
    state.PauseTiming();
    StartBattle(game, static_cast<int>(state.range(0)));
    state.ResumeTiming();
    for (int i = 0; i < kTimedSteps; ++i) step();
  }
  const BattleManager& battle = MasterManager::BattleManager();
  state.counters["figures"] = battle.PlayerArmySize() + battle.EnemyArmySize();
}

// A frame of exactly one step: logic, navigation, contacts, routines, animation and projectiles.
void BattleStep(benchmark::State& state) { TimeBattle(state, Step); }

// The same battle goes on untimed between the timed steps, so the crowd keeps the same work to do.
void CrowdOnly(benchmark::State& state) {
  TimeBattle(state, [&state] {
    state.PauseTiming();
    Step();
    const Ref<NavMesh> floor = World::Current().Find<NavMesh>();
    state.ResumeTiming();
    floor->SteerOnly(Time::kFixedStep);
  });
}

BENCHMARK(BattleStep)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);
BENCHMARK(CrowdOnly)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

}  // namespace
