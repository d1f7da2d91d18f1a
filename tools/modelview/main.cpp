// Renders models, effects or environments, or lays out pictures, on a labelled contact sheet. docs/art.md shows how.
#include <CLI/CLI.hpp>

#include "contact_sheet.h"
#include "engine/animation/animator.h"
#include "engine/base/assets.h"
#include "engine/render/baked_model.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/ground.h"
#include "engine/render/model.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/particle_system.h"
#include "engine/render/portrait.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"

namespace modelview {
namespace {

using namespace engine;

constexpr Colour kBackdrop = Colour::Hex(0x8FCBB4);
constexpr float kFieldOfView = 20;
// About what a toy is baked at in a battle.
constexpr float kBattleTolerance = 0.015f;

struct Options {
  std::vector<std::string> models, effects, environments, pictures, labels;
  std::string output = "sheet.png", animator;
  std::vector<int> levels{1};
  std::vector<std::string> looks{"Paint"}, clips{""};
  // Times left empty are filled in by Run, so a list given by the user replaces the defaults
  // instead of adding to them.
  std::vector<float> yaws{25}, times;
  std::vector<std::vector<float>> views{{0, 0, 50, 0, 30, 45}};
  float pitch = 15, span = 0;
  int size = 300, columns = 6;
};

// The objects of one picture, which go when it ends.
class Stage {
 public:
  Stage() { camera.clearColour = kBackdrop; }
  // The frame of zero seconds runs after Destroy and before the next picture's Stage can be built
  // in the same world.
  ~Stage() {
    root.Destroy();
    World::Current().RunFrame(0);
  }

  void Aim(Vec3 target, float pitch, float yaw, float distance, float fieldOfView) {
    camera.fieldOfView = fieldOfView;
    // The rotation comes first, because the next line steps back from the target along the new
    // forward direction.
    camera.Owner().SetRotation(FromEuler({pitch, yaw, 0}));
    camera.Owner().SetPosition(target - camera.Owner().Forward() * distance);
  }
  // Shows `span` units from top to bottom.
  void Fit(Vec3 target, float pitch, float yaw, float span) {
    // Half the span over the tangent of half the angle is the distance at which the span just
    // fills the height: 3.5 units at 20 degrees need 1.75 / 0.176, about 9.9.
    Aim(target, pitch, yaw, span / 2 / std::tan(glm::radians(kFieldOfView) / 2), kFieldOfView);
  }

  // Members are initialised in this order, and the camera is created as a child of the root, so
  // the root must stay first.
  SceneObject& root = CreateObject("Stage");
  Camera& camera = root.AddChild("Camera").Add<Camera>();
};

// Accepts the name of a finish, or "Enemy", which is no finish of its own but Paint with the enemy
// flag set. Anything else throws.
Material MaterialOf(const std::string& look) {
  const auto finish = ParseEnum<Finish>(look);
  if (!finish && look != "Enemy") throw FatalError("Unknown look: " + look);
  return {.finish = finish.value_or(Finish::Paint), .enemy = look == "Enemy"};
}

void Pose(ModelRenderer& renderer, const std::string& controller, const std::string& clip, float progress) {
  // A copy, so the loaded controller keeps its blend time. Without blending, the pose is purely
  // the clip's and not a mix with the state before it.
  AnimatorController unblended = Assets::Load<AnimatorController>(controller);
  unblended.blendTime = 0;
  Animator& animator = renderer.Owner().Add<Animator>(std::move(unblended));
  renderer.animator = animator;
  // The caller does not say which layer holds the clip, so each is tried and the state read back
  // to see whether it took. The search stops at the first match.
  for (int layer = 0; layer < std::ssize(animator.Controller()->layers); ++layer) {
    animator.Play(clip, layer, progress);
    if (animator.CurrentState(layer) == clip) return;
  }
  throw FatalError(fmt::format("{} has no state \"{}\"", controller, clip));
}

// Adds one cell for each yaw, clip and time.
void ShootLook(const Options& options, const std::string& name, int level, const std::string& look,
               std::vector<Cell>& cells) {
  const Model& model = Model::Load(name);
  const Material material = MaterialOf(look);
  // Measured at the highest level asked for, whichever level is being shot, so that all of them
  // share one scale and centre and can be compared by size.
  const Bounds bounds = model.GetBounds(std::ranges::max(options.levels));
  // Depends on the box's diagonal and not on the yaw, so a model keeps its size as it turns.
  // Extents of 1, 1 and 1 give a span of 2 * 1.73 = 3.46.
  const float span = options.span > 0 ? options.span : glm::length(bounds.extents) * 2;
  // Baked here only to count triangles, three indices to each, for the caption.
  const std::size_t triangles = Bake(model, level, material.enemy, kBattleTolerance).indices.size() / 3;

  for (const float yaw : options.yaws) {
    for (const std::string& clip : options.clips) {
      // Without a clip there is nothing to step through, so the times are ignored and one picture
      // is taken. Two yaws, one clip and six times make twelve cells.
      for (const float time : clip.empty() ? std::vector{0.f} : options.times) {
        Stage stage;
        stage.Fit(bounds.center, options.pitch, 180 - yaw, span);
        auto& renderer = stage.root.Add<ModelRenderer>(name, level);
        renderer.material = material;
        if (!model.rig.empty()) {
          stage.root.Add<BlobShadow>().ringColour = material.enemy ? BlobShadow::kEnemyRing : BlobShadow::kFriendRing;
        }
        if (!clip.empty()) Pose(renderer, options.animator, clip, time);

        // Taken once the pose is set. The small portrait is then drawn over its corner, to show
        // the same level and material as an icon.
        Bitmap picture = CaptureFrame();
        picture.Draw(Portrait(name, {.meshLevel = level, .material = material, .pixels = 64}).ReadBack(), {});
        const std::string detail = clip.empty() ? fmt::format("{} tris", triangles) : fmt::format("{} {}", clip, time);
        // The caption keeps what follows the last slash, so toys/Barbarian becomes Barbarian. A
        // name without a slash stays whole, because npos + 1 wraps to 0.
        cells.push_back(
            {std::move(picture), fmt::format("{} L{} {} {}", name.substr(name.rfind('/') + 1), level, look, detail)});
      }
    }
  }
}

// One stage serves all the times, and the effect plays on between pictures. The times must
// therefore ascend: an earlier one would run no frames and show the same moment again.
void ShootEffect(const Options& options, const std::string& name, std::vector<Cell>& cells) {
  const ParticleEffect& effect = ParticleEffect::Load(name);
  const float span = options.span > 0 ? options.span : 3.5f;
  Stage stage;
  stage.Fit(kUp * span / 6.f, 40, 0, span);
  stage.root.Add<Decal>().material.tint.a = 0.4f;
  stage.root.Add<ParticleSystem>(effect);
  // The world's clock has already moved if other effects were shot before, so times are counted
  // from here.
  const double start = Time::Now();
  for (const float part : options.times) {
    // The tail is included so that 1 is the end of the whole effect: with a duration of 1 s and a
    // tail of 0.5 s, 0.3 means 0.45 s, or about 54 steps of 1/120 s.
    const float seconds = part * (effect.duration + effect.Tail());
    while (Time::Now() < start + seconds) World::Current().RunFrame(1.0 / 120);
    cells.push_back({CaptureFrame(), fmt::format("{} {:.2f} s", name, seconds)});
  }
}

void ShootEnvironment(const Options& options, const std::string& name, std::vector<Cell>& cells) {
  Stage stage;
  // Only a look at the ground: the rest of the file is the game's, whose start reads the whole of it strictly.
  Read(Assets::ReadData("environments/" + name + ".json"), stage.root.Add<Ground>());
  for (const std::vector<float>& view : options.views) {
    // Checked here because the next line indexes all six numbers unchecked.
    if (view.size() != 6) throw FatalError("A view is X,Z,PITCH,YAW,DISTANCE,FOV");
    stage.Aim({view[0], 0, view[1]}, view[2], view[3], view[4], view[5]);
    cells.push_back({CaptureFrame(), fmt::format("{} {}", name.substr(name.rfind('/') + 1), fmt::join(view, ","))});
  }
}

void Run(Options options) {
  // Must exist before any Stage, which creates its objects in the current world.
  World world;
  if (options.times.empty()) options.times = {0.05f, 0.15f, 0.3f, 0.45f, 0.6f, 0.8f};
  // Set once for the whole sheet, so that captured cells are equal in size. A single environment
  // makes them all tall: a width of 300 gives a height of 300 * 16 / 9 = 533.
  Screen::SetSize({options.size, options.environments.empty() ? options.size : options.size * 16 / 9});

  std::vector<Cell> cells;
  for (const std::string& name : options.models) {
    for (const std::string& look : options.looks) {
      for (const int level : options.levels) ShootLook(options, name, level, look, cells);
    }
  }
  for (const std::string& name : options.effects) ShootEffect(options, name, cells);
  for (const std::string& name : options.environments) ShootEnvironment(options, name, cells);
  for (const std::string& file : options.pictures) cells.push_back({ReadPicture(file, options.size), file});
  // MakeContactSheet reads the first cell, so an empty list must stop here.
  if (cells.empty()) throw FatalError("Name a model, an effect, an environment or a picture; see --help");
  // Labels follow the order in which cells were added: models, effects, environments, then
  // pictures. Cells beyond the last label keep their own caption, and spare labels are ignored.
  for (std::size_t i = 0; i < std::min(cells.size(), options.labels.size()); ++i) cells[i].label = options.labels[i];
  if (!MakeContactSheet(cells, options.columns).SavePng(options.output)) {
    throw FatalError("Cannot write " + options.output);
  }
}

}  // namespace
}  // namespace modelview

int main(int argc, char** argv) {
  modelview::Options options;
  CLI::App app(
      "Renders models, effects or environments to a contact sheet, with one cell for every combination, or lays out "
      "pictures on one.");
  // The delimiter lets one argument carry several values, as in --yaws 0,90,180.
  const auto list = [&app](const std::string& name, auto& values, const std::string& help) {
    return app.add_option(name, values, help)->delimiter(',');
  };
  app.add_option("models", options.models, "Below assets/models, such as toys/Barbarian");
  list("--effects", options.effects, "Below assets/effects, such as SmokePuff");
  list("--environments", options.environments, "Below assets/environments, such as MenuPrefabs/Bedroom");
  list("--pictures", options.pictures, "PNG files, scaled to the cell's width");
  app.add_option("-o,--output", options.output, "The PNG to write");
  list("--labels", options.labels, "Captions for the cells in order, in place of their details");
  list("--levels", options.levels, "Mesh levels")->check(CLI::Range(1, engine::kMaxMeshLevel));
  list("--looks", options.looks, "Paint, Enemy, Bronze, Silver, Gold, Crystal, Galaxy");
  list("--yaws", options.yaws, "Degrees from the front");
  // Kept because --clips is refused without it: a clip is looked up in this controller.
  auto* animator = app.add_option("--animator", options.animator, "A controller's path below assets");
  list("--clips", options.clips, "States of the controller")->needs(animator);
  list("--times", options.times, "From 0 to 1 through a clip or an effect, ascending");
  list("--view", options.views, "X,Z,PITCH,YAW,DISTANCE,FOV of a camera on an environment; may be repeated");
  app.add_option("--pitch", options.pitch, "Degrees by which models are looked down on");
  app.add_option("--span", options.span, "Units from a cell's top to its bottom; models are fitted otherwise");
  app.add_option("--size", options.size, "A cell's width in pixels")->check(CLI::Range(16, 4096));
  app.add_option("--columns", options.columns, "Cells in a row")->check(CLI::PositiveNumber);
  // Leaves main by itself on --help or a bad argument, so the options are filled and checked below
  // this line.
  CLI11_PARSE(app, argc, argv);

  try {
    modelview::Run(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "modelview: {}\n", error.what());
    return 1;
  }
  return 0;
}
