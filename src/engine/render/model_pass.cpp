// Draws lit models. Each look is baked at a few levels of detail, as the camera comes near enough to need them.
#include "engine/render/model_pass.h"

#include <array>
#include <map>
#include <optional>
#include <ranges>
#include <tuple>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/run_state.h"
#include "engine/render/baked_model.h"
#include "engine/render/gl.h"
#include "engine/render/model.h"
#include "engine/render/preparation.h"
#include "engine/scene/frame_time.h"

namespace engine {
namespace {

// How far an outline may stray. Larger is faster in software, where triangles are the main cost, but shows facets.
constexpr float kPixelTolerance = 0.7f;
// A picture of only a few models, such as a portrait or the menu, can afford better.
constexpr std::size_t kFewModels = 14;
constexpr float kFinePixelTolerance = 0.3f;
// Each level of detail is this much finer than the last.
constexpr float kCoarsestTolerance = 0.06f, kDetailStep = 2;
// Details count from 0, so an array of them has one place more than this. At 6 the tolerance is
// 0.06 / 64, a little under 0.001 of the model's units.
constexpr int kFinestDetail = 6;
// Models larger than this are culled piece by piece, and never need the finest levels.
constexpr float kSceneryRadius = 6;
constexpr int kFinestSceneryDetail = 3;
// Drawing this many unseen indices is cheaper than another draw call.
constexpr std::size_t kBridgedGap = 1500;

struct FinishLook {
  Colour shade, body, shine;
  // How much it mirrors, how much its edges glow, and how many stars it holds.
  Vec3 traits;
};

// The last case takes whatever finish has no case of its own. That includes Paint, but SetMaterial
// returns before it would ask for that one.
FinishLook LookOf(Finish finish) {
  const auto hex = [](std::uint32_t rgb) { return Colour::Hex(rgb); };
  switch (finish) {
    case Finish::Bronze:
      return {hex(0x4A1C10), hex(0xCE7A3A), hex(0xFFD9A8), {1, 0.25f, 0}};
    case Finish::Silver:
      return {hex(0x2C3560), hex(0xB4C4E4), hex(0xFFFFFF), {1, 0.25f, 0}};
    case Finish::Gold:
      return {hex(0x8A3C06), hex(0xFFC428), hex(0xFFF9C8), {1, 0.3f, 0}};
    case Finish::Crystal:
      return {hex(0x1C3FC0), hex(0x45D2F5), hex(0xF2FFFF), {1.2f, 0.8f, 0.3f}};
    default:
      return {hex(0x120A3C), hex(0x4A22A8), hex(0xFF7BE8), {0.15f, 1.1f, 1}};
  }
}

struct ModelMesh {
  using Vertex = BakedModel::Vertex;

  explicit ModelMesh(const BakedModel& baked) : stretches(baked.stretches) {
    mesh.Upload(baked.vertices, baked.indices);
  }

  // Size and offsets follow Vertex by themselves, but the counts and types are spelt out by hand,
  // so a change to its fields must be repeated here.
  gl::Mesh mesh{sizeof(Vertex),
                {{3, offsetof(Vertex, position)},
                 {3, offsetof(Vertex, normal)},
                 {4, offsetof(Vertex, colour), gl::Attribute::Type::Byte},
                 {4, offsetof(Vertex, traits), gl::Attribute::Type::Byte}}};
  std::vector<BakedModel::Stretch> stretches;
};

class ModelResources {
 public:
  // Looks are kept by the model's address, which serves as a key because a loaded model stays put
  // until the run ends. The mesh returned may be coarser or finer than `detail`: with 0 and 2
  // baked and no time for 4, this frame gets 2, and a later call tries 4 again.
  const ModelMesh& MeshOf(const Model& model, int level, bool enemy, int detail) {
    Details& details = meshes_[{&model, level, enemy}];
    const auto bake = [&](int wanted) {
      // Halves the tolerance with each step: 0.06 at detail 0, 0.03 at 1, 0.0075 at 3.
      details[wanted].emplace(Bake(model, level, enemy, kCoarsestTolerance / std::pow(kDetailStep, wanted)));
    };
    if (details[detail] || PrepareIfTimeAllows([&] { bake(detail); })) return *details[detail];

    // For this frame, the finest that there is will do.
    for (const auto& mesh : details | std::views::reverse) {
      if (mesh) return *mesh;
    }
    // With nothing baked yet there is nothing to fall back on, so the coarsest is baked whether or
    // not time allows.
    bake(0);
    return *details[0];
  }

  // Built on first use and then kept, one for each pair of flags. A rigid model gets an array of
  // one bone in place of kMaxBones.
  const gl::Program& ProgramFor(bool rigged, bool finished) {
    std::optional<gl::Program>& program = programs_[rigged][finished];
    if (!program) {
      program.emplace("model", fmt::format("#define BONES {}\n#define FINISH {:d}", rigged ? kMaxBones : 1, finished));
    }
    return *program;
  }

 private:
  using Details = std::array<std::optional<ModelMesh>, kFinestDetail + 1>;

  std::map<std::tuple<const Model*, int, bool>, Details> meshes_;
  std::optional<gl::Program> programs_[2][2];
};

// The length of the longest axis, so that a radius multiplied by it still covers a model stretched
// unevenly: a scale of (1, 2, 0.5) gives 2.
float ScaleOf(const Mat4& matrix) {
  return std::sqrt(std::max({SqrLength(matrix[0]), SqrLength(matrix[1]), SqrLength(matrix[2])}));
}

Vec3 Rgb(Colour colour) { return colour.AsVec4(); }

void SetView(const gl::Program& program, const View& view) {
  // Level even when the camera looks down, since it is square to kUp. The light therefore turns
  // with the viewer but does not tilt.
  const Vec3 ahead = glm::cross(view.right, kUp);
  const Vec3 toLight = glm::normalize(view.right * kToLight.x + kUp * kToLight.y + ahead * kToLight.z);
  program.Use();
  program.Set("toClip", view.toClip);
  program.Set("eye", view.position);
  program.Set("toLight", toLight);
  // One vector for the whole view, taken from its forward direction and not from each point's own
  // line to the eye.
  program.Set("halfway", glm::normalize(toLight - view.forward));
  program.Set("viewUp", view.up);
  // Wraps every 600 seconds, as a float that kept growing would lose the small steps between
  // frames.
  program.Set("time", static_cast<float>(std::fmod(Time::UnscaledNow(), 600)));
}

void SetMaterial(const gl::Program& program, const Material& material) {
  // Full stealth leaves 0.3 of the tint's alpha; a stealth of 0.5 leaves 0.65.
  program.Set("tint", material.tint.WithAlpha(material.tint.a * Lerp(1.f, 0.3f, material.stealth)).AsVec4());
  program.Set("effects", Vec2{Clamp01(material.sheen), material.unlit ? 1 : 0});
  // Draw picks the program without FINISH for paint, so the finish values are not set for it.
  if (material.finish == Finish::Paint) return;
  const FinishLook look = LookOf(material.finish);
  program.Set("finishShade", Rgb(look.shade));
  program.Set("finishBody", Rgb(look.body));
  program.Set("finishShine", Rgb(look.shine));
  program.Set("finishTraits", look.traits);
}

// Joins the stretches in view into as few draw calls as it can, which relies on their indices
// being in rising order. After a run that ends at 3000, a stretch from 4000 is joined to it, gap
// included, while one from 6000 starts a new call.
void DrawSeenStretches(const ModelMesh& scenery, const Mat4& toWorld, const View& view) {
  const float scale = ScaleOf(toWorld);
  std::size_t first = 0, end = 0;
  for (const BakedModel::Stretch& stretch : scenery.stretches) {
    if (!view.Sees(toWorld * Vec4(stretch.centre, 1), stretch.radius * scale)) continue;
    // The first half holds for the first stretch in view, when no run is open yet.
    if (first == end || stretch.firstIndex > end + kBridgedGap) {
      scenery.mesh.Draw(first, end - first);
      first = stretch.firstIndex;
    }
    end = stretch.firstIndex + stretch.indexCount;
  }
  // The last run is still open when the loop ends.
  scenery.mesh.Draw(first, end - first);
}

}  // namespace

bool ModelPass::Sees(const Model& model, int level, const Mat4& toWorld) const {
  const Bounds bounds = model.GetBounds(level);
  // The extents are half sizes, so their length reaches from the centre to a corner. Extents of
  // (1, 2, 2) give 3, and doubling makes it 6 to leave room for limbs that a pose swings out.
  return view_.Sees(toWorld * Vec4(bounds.center, 1), glm::length(bounds.extents) * ScaleOf(toWorld) * 2);
}

// Only the addresses of the model and the material are kept, so both must outlive the draw calls.
// A pose that is not empty needs a matrix for each of the model's bones. The item remembers where
// its rows begin as an index, which stays right when the vector grows and moves.
void ModelPass::Add(const Model& model, int level, const Material& material, const Mat4& toWorld,
                    std::span<const Mat4> pose) {
  (material.IsTransparent() ? transparent_ : opaque_)
      .push_back({&model, std::clamp(level, 1, kMaxMeshLevel), &material, toWorld, view_.DepthOf(toWorld[3]),
                  boneRows_.size()});
  for (std::size_t bone = 0; bone < model.bones.size(); ++bone) {
    // The bottom row of such a matrix is always 0, 0, 0, 1, so three rows carry all of it. GLM
    // stores columns, hence the transpose.
    const Mat4 rows = glm::transpose(pose.empty() ? toWorld : toWorld * pose[bone]);
    boneRows_.insert(boneRows_.end(), {rows[0], rows[1], rows[2]});
  }
}

void ModelPass::DrawOpaque() {
  // Nearest first, so that hidden pixels are never shaded.
  std::ranges::sort(opaque_, {}, &Item::depth);
  gl::SetBlending(false);
  Draw(opaque_);
}

void ModelPass::DrawTransparent() {
  // Farthest first, as blending needs what lies behind to be there already.
  std::ranges::sort(transparent_, std::greater{}, &Item::depth);
  gl::SetBlending(true);
  Draw(transparent_);
}

void ModelPass::WarmUp() {
  BakedModel speck;
  speck.vertices.resize(1);
  // All three indices are 0, so the triangle has no area and covers no pixel, yet its draw call
  // still makes the driver ready each program with each blend state.
  speck.indices.resize(3);
  const ModelMesh nothing(speck);
  gl::SetDepth(gl::Depth::TestAndWrite);
  for (const bool rigged : {false, true}) {
    for (const bool finished : {false, true}) {
      RunState<ModelResources>().ProgramFor(rigged, finished).Use();
      for (const bool blended : {false, true}) {
        gl::SetBlending(blended);
        nothing.mesh.Draw();
      }
    }
  }
}

void ModelPass::Draw(std::span<const Item> items) const {
  gl::SetDepth(gl::Depth::TestAndWrite);
  // An upside-down view mirrors the picture, which reverses the winding of every triangle.
  gl::SetCulling(view_.upsideDown ? gl::Cull::Clockwise : gl::Cull::Anticlockwise);
  auto& resources = RunState<ModelResources>();
  const gl::Program* inUse = nullptr;
  for (const Item& item : items) {
    const Model& model = *item.model;
    const Material& material = *item.material;
    const gl::Program& program = resources.ProgramFor(model.bones.size() > 1, material.finish != Finish::Paint);
    // A program keeps its view values between draws, so they are set only when the program differs
    // from the item before. Two rigid models and then a rigged one, all painted, set them twice.
    if (std::exchange(inUse, &program) != &program) SetView(program, view_);
    SetMaterial(program, material);
    program.Set("bones", std::span(boneRows_).subspan(item.firstRow, model.bones.size() * 3));

    const bool isScenery = glm::length(model.GetBounds(item.level).extents) > kSceneryRadius;
    // Counts both lists, whichever is being drawn, so opaque and transparent models are held to
    // the same tolerance.
    const bool fine = !isScenery && opaque_.size() + transparent_.size() <= kFewModels;
    const float tolerance = fine ? kFinePixelTolerance : kPixelTolerance;
    // The floor on depth keeps the scale finite for a model whose origin is level with the camera
    // or behind it.
    const float pixelsPerUnit = ScaleOf(item.toWorld) * view_.PixelsPerUnitAt(std::max(item.depth, 0.1f));
    // Solves 0.06 / 2^detail * pixelsPerUnit = tolerance for detail. At 200 pixels a unit and a
    // tolerance of 0.7 that is log2(17.1), about 4.1, so 4, whose outline strays by 0.75 of a
    // pixel. Rounding to the nearest lets it pass the tolerance slightly.
    const int detail = RoundToInt(std::log(kCoarsestTolerance * pixelsPerUnit / tolerance) / std::log(kDetailStep));
    const ModelMesh& mesh = resources.MeshOf(model, item.level, material.enemy,
                                             std::clamp(detail, 0, isScenery ? kFinestSceneryDetail : kFinestDetail));
    isScenery ? DrawSeenStretches(mesh, item.toWorld, view_) : mesh.mesh.Draw();
  }
  gl::SetCulling(gl::Cull::Nothing);
}

}  // namespace engine
