// A patterned floor. The scenery's shadows are worked out once, into a picture that darkens it.
#include "engine/render/ground.h"

#include <future>
#include <list>

#include "engine/base/assets.h"
#include "engine/base/numbers.h"
#include "engine/render/baked_model.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/model.h"
#include "engine/render/preparation.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Draws a floor as flat textured layers, darkened by one square light picture that holds the
// scenery's shadows. The first Draw builds everything: the light picture starts painting in the
// background, the patterns are rasterised side by side, and each layer becomes a texture and a
// mesh. Until the light picture arrives a neutral grey stands in for it, and each Draw asks
// whether it is due. The worker threads paint only bitmaps; textures and meshes are made by the
// thread that draws.
constexpr int kLightPixels = 512;
constexpr float kPatternPixelsPerUnit = 80;
constexpr int kMostPatternPixels = 2048;
constexpr float kLayerGap = 0.004f;
constexpr Colour kNeutralLight = Colour::Hex(0xCCCCCC);
constexpr Vec3 kShadowTint{0.6f, 0.56f, 0.72f};

// How much of each pixel of the light picture is covered.
using Cover = std::vector<float>;

// Tests each pixel's centre against the three edges, inside the triangle's bounding box clipped to
// the picture. A triangle wholly outside leaves an empty range, as high falls below low.
void CoverTriangle(Cover& cover, Vec2 a, Vec2 b, Vec2 c) {
  const Vec2i low = glm::max(Vec2i(glm::min(a, glm::min(b, c))), 0);
  const Vec2i high = glm::min(Vec2i(glm::max(a, glm::max(b, c))), kLightPixels - 1);
  const auto side = [](Vec2 from, Vec2 to, Vec2 p) {
    return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
  };
  // A closed shape's other half covers the same pixels.
  if (side(a, b, c) <= 0) return;
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const Vec2 p = Vec2(x, y) + 0.5f;
      // Set rather than added, so that overlapping triangles are no darker than one. Centres on an
      // edge count as inside, which leaves no seam between neighbours.
      if (side(a, b, p) >= 0 && side(b, c, p) >= 0 && side(c, a, p) >= 0) cover[y * kLightPixels + x] = 1;
    }
  }
}

// Each pass averages along the rows and swaps rows with columns.
void Soften(Cover& cover, int radius) {
  // The four passes average twice in each direction, and their even number brings the picture back
  // the right way round.
  Cover turned(cover.size());
  for (int pass = 0; pass < 4; ++pass, cover.swap(turned)) {
    for (int y = 0; y < kLightPixels; ++y) {
      const float* row = &cover[y * kLightPixels];
      float sum = 0;
      // A running sum costs the same for any radius. With radius 1, x = -1 only takes in row[0], x
      // = 0 adds row[1] and writes, and x = 2 adds row[3] and drops row[0]. Beyond the edges
      // counts as uncovered.
      for (int x = -radius; x < kLightPixels; ++x) {
        if (x + radius < kLightPixels) sum += row[x + radius];
        if (x > radius) sum -= row[x - radius - 1];
        if (x >= 0) turned[x * kLightPixels + y] = sum / static_cast<float>(2 * radius + 1);
      }
    }
  }
}

// `lean` is how far a point's shadow lies from below it, for each unit of its height.
Cover ShadowOf(const BakedModel& scenery, Vec2 lean, int softness) {
  Cover cover(kLightPixels * kLightPixels);
  const auto cast = [&](std::size_t index) {
    const Vec3 point = scenery.vertices[scenery.indices[index]].position;
    const Vec2 floor = Vec2{point.x, point.z} + lean * std::max(point.y, 0.f);
    // The lit square's 64 units fill 512 pixels, 8 to a unit, with the origin in the middle and +z
    // up. A floor point at x 4, z 8 lands on pixel 288, 192.
    return (Vec2{floor.x, -floor.y} / Ground::kLitSize + 0.5f) * static_cast<float>(kLightPixels);
  };
  for (std::size_t i = 0; i < scenery.indices.size(); i += 3) CoverTriangle(cover, cast(i), cast(i + 1), cast(i + 2));
  Soften(cover, softness);
  return cover;
}

Bitmap PaintLight(const std::string& light, const Model* scenery) {
  Bitmap picture{Vec2i(kLightPixels)};
  picture.Fill(kNeutralLight);
  if (!light.empty()) picture.Draw(RasteriseSvg(light, picture.Size()), {});
  if (!scenery) return picture;

  const BakedModel baked = Bake(*scenery, 1, false, 0.08f);
  // The first shadow is thrown away from the light: were kToLight (1, 2, 0), a point one unit up
  // would shift by -0.5 in x. The second lies straight below and is softer, and darkens the floor
  // around whatever stands on it.
  const Cover cast = ShadowOf(baked, -Vec2{kToLight.x, kToLight.z} / kToLight.y, 1), below = ShadowOf(baked, {}, 3);
  for (std::size_t i = 0; i < cast.size(); ++i) {
    const Vec3 lit = Colour::Hex(picture.Pixels()[i]).AsVec4();
    // Capping at the neutral 0.8 takes the sun out of a shaded patch. For neutral red the shaded
    // colour is 0.48, and the cast shadow alone gives 0.56. Both together weigh 1.2, which goes
    // past the shaded colour to 0.416 but never below 0.
    const Vec3 shaded = glm::mix(lit, glm::min(lit, 0.8f) * kShadowTint, cast[i] * 0.75f + below[i] * 0.45f);
    const auto bytes = ToBytes({shaded, 1});
    picture.Pixels()[i] = 0xFF000000 | bytes.r << 16 | bytes.g << 8 | bytes.b;
  }
  return picture;
}

struct LayerMesh {
  struct Vertex {
    Vec3 position;
    Vec2 uv;
  };

  static Bitmap Pattern(const GroundLayer& layer) {
    const Vec2 span = layer.tile > 0 ? Vec2(layer.tile) : layer.size;
    // Software wraps a texture fastest when its sides are powers of two.
    const Vec2i pixels = glm::exp2(glm::round(glm::log2(span * kPatternPixelsPerUnit)));
    // A tile of 12 units wants 960 pixels and gets 1024. A layer of 400 stretched over its whole
    // size would get 32768 and is held to 2048.
    return RasteriseSvg(layer.pattern, glm::min(pixels, kMostPatternPixels));
  }

  LayerMesh(const GroundLayer& layer, const Bitmap& picture, float height) : pattern(picture), slides(layer.slides) {
    pattern.GenerateMipmaps();
    if (layer.tile > 0) pattern.SetRepeating();

    // A rounded corner takes 13 points, a square one a single point.
    const int steps = layer.round > 0 ? 12 : 0;
    std::vector<Vertex> vertices;
    for (int corner = 0; corner < 4; ++corner) {
      const Vec2 centre =
          Vec2{corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1} * (layer.size / 2.f - layer.round);
      // The corners run round the outline by quarter turns, so each arc ends where the next side
      // begins. For a size of 20 by 10 and a radius of 1, the first arc goes from (10, 4) to (9,
      // 5).
      for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(90.f * corner + 90.f * step / std::max(steps, 1));
        const Vec2 offset = centre + Vec2{std::cos(angle), std::sin(angle)} * layer.round, point = layer.at + offset;
        // Tiles are laid out from the object's origin, so layers with the same tile line up
        // wherever they lie. A stretched picture is measured from the layer's own centre.
        const Vec2 uv =
            layer.tile > 0 ? Vec2{point.x, -point.y} / layer.tile : Vec2{offset.x, -offset.y} / layer.size + 0.5f;
        vertices.push_back({{point.x, height, point.y}, uv});
      }
    }
    std::vector<std::uint32_t> fan;
    // A fan from the first vertex is enough because the outline is convex.
    for (std::uint32_t i = 2; i < vertices.size(); ++i) fan.insert(fan.end(), {0, i - 1, i});
    mesh.Upload(vertices, fan);
  }

  gl::Texture2D pattern;
  gl::Mesh mesh{sizeof(Vertex), {{3, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)}}};
  bool slides;
};

struct GroundProgram {
  gl::Program program{"ground"};
};

}  // namespace

struct Ground::Baked {
  explicit Baked(const Ground& ground)
      : comingLight(std::async(std::launch::async, PaintLight, ground.light, ground.scenery)) {
    Bitmap neutral{Vec2i(kLightPixels)};
    neutral.Fill(kNeutralLight);
    light.Upload(neutral);

    // The frame waits for these, so they are painted side by side.
    std::vector<std::future<Bitmap>> patterns;
    // All are started before the first is waited for; getting each at once would paint them one
    // after another.
    for (const GroundLayer& layer : ground.layers) patterns.push_back(std::async(LayerMesh::Pattern, layer));
    float height = 0;
    // The last layer is the top one and lies at 0. Of three layers the others lie at -0.004 and
    // -0.008.
    for (std::size_t i = patterns.size(); i-- > 0; height -= kLayerGap) {
      layers.emplace_back(ground.layers[i], patterns[i].get(), height);
    }
  }

  // Light and shadows take several frames' time to paint, and the floor is shown without them meanwhile.
  void TakeLightIfDue() {
    // Taking the result leaves the future invalid, so the upload happens once.
    if (!comingLight.valid()) return;
    // With the limit in force this only looks whether the picture is ready. Otherwise get() waits
    // for it, and in either case passes on an exception from the painting.
    if (PreparationLimit::InForce() && comingLight.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      return;
    light.Upload(comingLight.get());
  }

  // Comes from std::async, so destroying it before the picture is done waits for the painter.
  std::future<Bitmap> comingLight;
  gl::Texture2D light{Vec2i(kLightPixels)};
  // From the top down, so that what is covered is never shaded.
  std::list<LayerMesh> layers;
};

void Read(const Data& data, GroundLayer& layer) {
  data.Required("pattern", layer.pattern);
  Assets::RequireFile(data["pattern"], layer.pattern, "", "", "no such file");
  data.Optional("tile", layer.tile);
  data.Optional("at", layer.at);
  data.Optional("size", layer.size);
  data.Optional("round", layer.round);
  data.Optional("slides", layer.slides);
  // The texture coordinates divide by the size and the pattern's resolution takes its logarithm,
  // so neither side may be 0.
  data.Check(layer.size.x > 0 && layer.size.y > 0 && layer.tile >= 0, "sizes must be positive");
}

void Read(const Data& data, Ground& ground) {
  data.Required("ground", ground.layers);
  data.Optional("light", ground.light);
  data.Check(ground.light.empty() || Assets::Exists(ground.light), "the light picture is missing");
  if (data.Has("scenery")) ground.scenery = &Model::Load(data.Get<std::string>("scenery"));
}

// Defined here, where Baked is a complete type, as the unique_ptr to it needs.
Ground::Ground() = default;
Ground::~Ground() = default;

void Ground::Submit(DrawList& list) {
  // The list holds a bare pointer, so the ground must live until the list has been drawn.
  list.grounds.push_back(this);
  if (scenery) list.models.Add(*scenery, 1, material, Owner().DrawMatrix());
}

void Ground::Draw(const View& view) {
  if (!baked_) baked_ = std::make_unique<Baked>(*this);
  baked_->TakeLightIfDue();
  const gl::Program& program = RunState<GroundProgram>().program;
  gl::SetBlending(false);
  gl::SetDepth(gl::Depth::TestAndWrite);
  program.Use();
  program.Set("toClip", view.toClip * Owner().DrawMatrix());
  program.Set("litSize", kLitSize);
  program.Set("tint", material.tint.AsVec4());
  // The light sits on unit 1 because each layer binds its pattern to unit 0.
  program.Set("light", 1);
  baked_->light.Bind(1);
  for (const LayerMesh& layer : baked_->layers) {
    // Set for still layers too, or they would keep the offset of a sliding one drawn before them.
    program.Set("offset", layer.slides ? material.textureOffset : Vec2{});
    layer.pattern.Bind();
    layer.mesh.Draw();
  }
}

}  // namespace engine
