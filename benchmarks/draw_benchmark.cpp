// What drawing alone costs: toys on the bedroom floor at 540x960, with no game logic and no canvas.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/base/assets.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/gl.h"
#include "engine/render/ground.h"
#include "engine/render/model_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

// Times rendering on its own: both benchmarks set up the same camera and stage, read a ground into
// it and draw. BareDraw repeats one unchanging scene, while AreaChange reads, draws and removes
// the listed areas in turn and keeps the slowest. Both draw through Draw, which waits for the GL
// to finish, so queued work is charged to the frame that caused it. The World is made before
// BuildStage adds objects.
constexpr char kAreas[] = "environments/Environments/FightArea";

SceneObject& BuildStage() {
  Screen::SetSize({540, 960});
  SceneObject& root = CreateObject("Stage");
  auto& camera = root.AddChild("Camera", {0, 19.3f, -23}).Add<Camera>();
  camera.Owner().SetRotation(FromEuler({40, 0, 0}));
  camera.fieldOfView = 28;
  return root;
}

void Draw() {
  DrawFrame();
  gl::Finish();
}

void BareDraw(benchmark::State& state) {
  World world;
  SceneObject& root = BuildStage();
  SetSmoothing(state.range(1) ? Smoothing::Filter : Smoothing::Samples);
  Read(Assets::ReadData(fmt::format("{}/Bedroom.json", kAreas)), root.Add<Ground>());
  const std::vector<std::string> toys = Assets::List("models/toys");
  for (int i = 0; i < state.range(0); ++i) {
    // Rows of seven, x from -3 to 3 and z from -4 upwards: toy 59 stands at x = 3 - 3 = 0 and z =
    // 8 - 4 = 4.
    SceneObject& toy = root.AddChild("Toy", {i % 7 - 3, 0, i / 7 - 4});
    const std::string model = "toys/" + std::filesystem::path(toys[i % toys.size()]).stem().string();
    toy.Add<ModelRenderer>(model, 1 + i % 5).material.enemy = i % 2;
    toy.Add<BlobShadow>().ringColour = BlobShadow::kFriendRing;
  }

  // Untimed, so that work done only on the first draws stays out of the result.
  for (int frame = 0; frame < 10; ++frame) Draw();
  for ([[maybe_unused]] const auto iteration : state) Draw();
  state.counters["drawCalls"] = DrawCallCount();
}

// The longest that any fight area takes to be read and drawn for the first time.
void AreaChange(benchmark::State& state) {
  World world;
  SceneObject& root = BuildStage();
  // A frame without an area, so that the renderer's own first-draw costs do not fall on the first
  // area.
  Draw();
  std::pair<double, std::string> slowest;
  for ([[maybe_unused]] const auto iteration : state) {
    for (const std::string& file : Assets::List(kAreas)) {
      const auto start = std::chrono::steady_clock::now();
      SceneObject& area = root.AddChild("Area");
      Read(Assets::ReadData(file), area.Add<Ground>());
      Draw();
      const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
      // Pairs compare by time first, so the name stays with its own time and decides only a tie.
      slowest = std::max(slowest, {taken.count(), std::filesystem::path(file).stem()});
      area.Destroy();
      // Comes after `taken` is fixed, so clearing an area away counts towards no area's time,
      // though the benchmark's total includes it.
      world.RunFrame(0);
    }
  }
  state.counters["slowestMs"] = slowest.first;
  state.SetLabel(slowest.second);
}

// A second iteration would no longer be the first reading of an area.
BENCHMARK(AreaChange)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BareDraw)
    ->ArgNames({"toys", "filter"})
    ->ArgsProduct({{0, 60}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
