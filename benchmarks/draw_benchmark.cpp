// What drawing alone costs: toys on the bedroom floor at 540x960, with no game logic and no canvas.
#include <benchmark/benchmark.h>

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

void BareDraw(benchmark::State& state) {
  World world;
  Screen::SetSize({540, 960});
  SetSmoothing(state.range(1) ? Smoothing::Filter : Smoothing::Samples);
  SceneObject& root = CreateObject("Stage");
  Read(Assets::ReadData("environments/Environments/FightArea/Bedroom.json"), root.Add<Ground>());
  auto& camera = root.AddChild("Camera", {0, 19.3f, -23}).Add<Camera>();
  camera.Owner().SetRotation(FromEuler({40, 0, 0}));
  camera.fieldOfView = 28;
  for (int i = 0; i < state.range(0); ++i) {
    SceneObject& toy = root.AddChild("Toy", {i % 7 - 3, 0, i / 7 - 4});
    toy.Add<ModelRenderer>("toys/Barbarian", 1 + i % 5).material.enemy = i % 2;
    toy.Add<BlobShadow>().ringColour = BlobShadow::kFriendRing;
  }

  const auto draw = [] {
    DrawFrame();
    gl::Finish();
  };
  draw();
  for ([[maybe_unused]] const auto iteration : state) draw();
  state.counters["drawCalls"] = DrawCallCount();
}
BENCHMARK(BareDraw)
    ->ArgNames({"toys", "filter"})
    ->ArgsProduct({{0, 60}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
