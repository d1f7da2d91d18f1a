// The whole game as a player meets it: a drawn battle, the start-up, the first opening of screens, and memory.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <nlohmann/json.hpp>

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

std::filesystem::path Scripts() { return std::filesystem::canonical(Assets::Root()).parent_path() / "tests/play"; }

void FieldArmies(arena::ScratchGame& game, int figuresEach) {
  for (const bool isPlayer : {true, false}) game.arena.AddRoster(figuresEach, 5, isPlayer);
}

// Logic, effects and HUD at 540x960. Compare with BareDraw/toys:60.
void BattleFrame(benchmark::State& state) {
  arena::ScratchGame game;
  SetSmoothing(state.range(0) ? Smoothing::Filter : Smoothing::Samples);
  FieldArmies(game, 30);
  arena::Arena::MakeEveryoneTough();
  game.arena.Start();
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

// Plays the tour up to the picture of that name. Gives the first error, if there is one.
std::optional<std::string> PlayTour(playtest::Player& player, std::string_view lastShot,
                                    const std::function<void(std::string_view line)>& afterLine = {}) {
  for (const std::string& line : Split(ReadFile(Scripts() / "tour.txt").value(), '\n')) {
    const bool isShot = line.starts_with("shot ");
    if (const auto answer = isShot ? std::nullopt : playtest::RunCommand(player, line); answer && !answer->ok) {
      return answer->json;
    }
    if (afterLine) afterLine(line);
    if (isShot && !lastShot.empty() && line.find(lastShot) != line.npos) break;
  }
  return std::nullopt;
}

struct TourProfile : TempFolder {
  TourProfile() { std::filesystem::copy(Scripts() / "profiles/tour", Path()); }
};

// A frame of one of the tour's screens.
void ScreenFrame(benchmark::State& state, std::string_view shot) {
  const TourProfile profile;
  playtest::Player player({.launch = {.profile = profile.Path()}});
  if (const auto error = PlayTour(player, shot)) return state.SkipWithError(error->c_str());
  for (int frame = 0; frame < 20; ++frame) RunDrawnFrame();
  for ([[maybe_unused]] const auto iteration : state) RunDrawnFrame();
  state.counters["drawCalls"] = DrawCallCount();
}

void InWallTime(benchmark::internal::Benchmark* frames) {
  frames->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

// Draws every so many frames, and keeps the longest frame of each stretch of play.
class StallWatch : public System {
 public:
  int framesPerDraw = 4;

  StallWatch() : System(Order::Audio) {}

  double TakeLongestMilliseconds() { return std::exchange(longest_, {}).count(); }
  void AfterLateUpdate() override {
    if (Time::Frame() % framesPerDraw == 0) DrawAndWait();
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
  const TourProfile profile;
  std::multimap<double, std::string, std::greater<>> stalls;
  for ([[maybe_unused]] const auto iteration : state) {
    playtest::Player player({.launch = {.profile = profile.Path()}});
    DrawAndWait();
    auto& watch = RunState<StallWatch>();
    bool loading = true;
    const auto error = PlayTour(player, {}, [&](std::string_view line) {
      if (line.starts_with("shot ")) stalls.emplace(watch.TakeLongestMilliseconds(), line.substr(5));
      if (loading && World::Current().SceneName() != "Loading") {
        loading = false;
        state.counters["mainSceneMs"] = watch.TakeLongestMilliseconds();
      }
    });
    if (error) return state.SkipWithError(error->c_str());
  }
  std::string worst;
  for (auto stall = stalls.begin(); stall != std::next(stalls.begin(), 8); ++stall) {
    worst += fmt::format("{} {:.0f} ms; ", stall->second, stall->first);
  }
  state.SetLabel(worst);
}

// A start from a save whose army is that many copies of one unit under one id, as damage might leave it: the start
// gives each copy an id of its own and writes the army out. The second argument is the size of a copy's record, 4 for
// the shortest that reads; with no copies it is a start with no army. Two million copies, a file near the cap, are
// past the army's bound, so that start also keeps the file aside and the army's first units. The figures beside the
// save's size cap in file_preferences.h come from it.
void StartFromARepeatedArmy(benchmark::State& state) {
  const std::string record = state.range(1) == 4 ? "2::" : "2:0:10";
  const std::string army = fmt::to_string(fmt::join(std::vector<std::string>(state.range(0), record), "_"));
  const std::string save = nlohmann::json{{"SavedValues", nlohmann::json{{"ArmyInventory", army}}.dump()}}.dump();
  for ([[maybe_unused]] const auto iteration : state) {
    state.PauseTiming();
    const TempFolder profile;
    std::ofstream(profile.Path() / "preferences.json") << save;
    state.ResumeTiming();
    playtest::Player player({.launch = {.profile = profile.Path()}});
    player.FinishLoading();
    player.Until("Splash");
  }
  state.counters["saveMB"] = static_cast<double>(save.size()) / 1e6;
}

// The heap after 20 battles and after 100 more. When drawn, it includes all that the software driver holds.
void MemoryOverBattles(benchmark::State& state) {
  arena::ScratchGame game;
  if (state.range(0)) RunState<StallWatch>().framesPerDraw = 200;
  const auto megabytesAfter = [&](int battles) {
    for (int battle = 0; battle < battles; ++battle) {
      FieldArmies(game, 30);
      game.arena.Start();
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

BENCHMARK(BattleFrame)->ArgName("filter")->Arg(0)->Arg(1)->Apply(InWallTime);
BENCHMARK_CAPTURE(ScreenFrame, menu, "_menu.png")->Apply(InWallTime);
BENCHMARK_CAPTURE(ScreenFrame, store, "_store.png")->Apply(InWallTime);
BENCHMARK_CAPTURE(ScreenFrame, dialog, "_settings.png")->Apply(InWallTime);
BENCHMARK(FirstOpenings)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(StartFromARepeatedArmy)
    ->ArgNames({"copies", "recordBytes"})
    ->Args({0, 7})
    ->Args({400'000, 7})
    ->Args({2'000'000, 4})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(MemoryOverBattles)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
