// The whole game as a player meets it: a drawn battle, the start-up, the first opening of screens, and memory.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "arena/scratch_game.h"
#include "engine/base/assets.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/scene/system.h"
#include "game/battle/flow/battle_manager.h"
#include "game/core/master_manager.h"
#include "playtest/commands.h"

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

// Draws every fourth frame, and keeps the longest frame of each stretch of play.
class StallWatch : public System {
 public:
  StallWatch() : System(Order::Audio) {}

  double TakeLongestMilliseconds() { return std::exchange(longest_, {}).count(); }
  void AfterLateUpdate() override {
    if (Time::Frame() % 4 == 0) DrawAndWait();
    const auto now = std::chrono::steady_clock::now();
    longest_ = std::max<Milliseconds>(longest_, now - std::exchange(last_, now));
  }

 private:
  using Milliseconds = std::chrono::duration<double, std::milli>;
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
  Milliseconds longest_{};
};

// Plays the tour, which opens every screen for the first time, and names the worst stalls by the tour's pictures.
void FirstOpenings(benchmark::State& state) {
  const auto scripts = std::filesystem::canonical(Assets::Root()).parent_path() / "tests/play";
  const TempFolder profile;
  std::filesystem::copy(scripts / "profiles/tour", profile.Path());
  std::multimap<double, std::string, std::greater<>> stalls;
  for ([[maybe_unused]] const auto iteration : state) {
    playtest::Player player({.launch = {.profile = profile.Path()}});
    SetSmoothing(Smoothing::Filter);
    DrawAndWait();
    auto& watch = RunState<StallWatch>();
    for (const std::string& line : Split(ReadFile(scripts / "tour.txt").value(), '\n')) {
      if (line.starts_with("shot ")) {
        stalls.emplace(watch.TakeLongestMilliseconds(), line.substr(5));
        continue;
      }
      const bool wasLoading = World::Current().SceneName() == "Loading";
      if (const auto answer = playtest::RunCommand(player, line); answer && !answer->ok) {
        return state.SkipWithError(answer->json.c_str());
      }
      if (wasLoading) state.counters["mainSceneMs"] = watch.TakeLongestMilliseconds();
    }
  }
  std::string worst;
  for (auto stall = stalls.begin(); stall != std::next(stalls.begin(), 8); ++stall) {
    worst += fmt::format("{} {:.0f} ms; ", stall->second, stall->first);
  }
  state.SetLabel(worst);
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
BENCHMARK(FirstOpenings)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MemoryOverBattles)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
