// The cost of a battle's fixed step, against that of the crowd steering inside it.
#include <benchmark/benchmark.h>

#include "arena/scratch_game.h"
#include "engine/navigation/nav_mesh.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/master_manager.h"

namespace {

using namespace game;

// Chargers, brawlers, shooters and flyers, all of one figure and one tile.
constexpr Animals kMix[] = {Animals::Boar, Animals::Kangaroo, Animals::Monkey, Animals::Hawk, Animals::Giraffe};
constexpr int kRows = 5;
constexpr double kSecondsToEngage = 8;
// The same for every size, so that all are timed over the same stretch of their battles.

// The front grows with the armies, so every size is equally crowded. Nobody dies, so the count holds.
void StartBattle(arena::ScratchGame& game, int figures) {
  const int columns = figures / 2 / kRows;
  World::Current().Find<NavMesh>()->Rebuild({static_cast<float>(columns) + 6, 22});
  for (int i = 0; i < figures; ++i) {
    const bool isPlayer = i % 2 == 0;
    const int column = i / 2 % columns, row = i / 2 / columns;
    const Vec3 at{column - columns / 2, 0, (2 + row) * (isPlayer ? -1 : 1)};
    Animal& figure = game.arena.Add({kMix[(column + row) % std::size(kMix)], at, 3}, isPlayer);
    figure.health = figure.maxHealth = 1e8f;
  }
  game.arena.Start();
  game.player.Wait(kSecondsToEngage);
}

void Step() { World::Current().RunFrame(Time::kFixedStep); }

// A frame of exactly one step: logic, navigation, contacts, routines, animation and projectiles.
void BattleStep(benchmark::State& state) {
  arena::ScratchGame game;
  StartBattle(game, static_cast<int>(state.range(0)));
  for ([[maybe_unused]] const auto iteration : state) Step();
  const BattleManager& battle = MasterManager::BattleManager();
  state.counters["figures"] = battle.PlayerArmySize() + battle.EnemyArmySize();
}

// The same battle goes on untimed between the timed steps, so the crowd keeps the same work to do.
void CrowdOnly(benchmark::State& state) {
  arena::ScratchGame game;
  StartBattle(game, static_cast<int>(state.range(0)));
  NavMesh& floor = *World::Current().Find<NavMesh>();
  for ([[maybe_unused]] const auto iteration : state) {
    state.PauseTiming();
    Step();
    state.ResumeTiming();
    floor.SteerOnly(Time::kFixedStep);
  }
}

BENCHMARK(BattleStep)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);
BENCHMARK(CrowdOnly)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
