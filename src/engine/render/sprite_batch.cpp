// Tinted quads from one atlas.
#include "engine/render/sprite_batch.h"

#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "engine/render/baked_model.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

// Gives each sprite name a cell in an 8 by 8 atlas, then draws queued quads from that atlas in one
// mesh. Add turns a name into its cell and queues the quad; Draw sorts the queue and builds the
// vertices. The upload and the texture coordinates both go through CornerOf, so they agree on
// where a picture lies.
constexpr int kCellsPerSide = 8, kCellPixels = 128;
// A clear border keeps neighbours out of the smaller mipmaps.
constexpr int kBorderPixels = 4;

struct SpriteNames {
  SpriteNames() {
    for (const std::string& path : Assets::List("sprites")) {
      // The size is read before the insertion, so cells count up from 0 and a repeated stem uses
      // up no number.
      cells.emplace(std::filesystem::path(path).stem().string(), static_cast<int>(cells.size()));
    }
    if (cells.size() > kCellsPerSide * kCellsPerSide) throw AssetError("sprites: too many for the atlas");
  }

  std::map<std::string, int, std::less<>> cells;
};

// Cell 10 is column 2, row 1, so its picture starts at pixel (260, 132), inside the border.
Vec2i CornerOf(int cell) { return Vec2i{cell % kCellsPerSide, cell / kCellsPerSide} * kCellPixels + kBorderPixels; }

struct Vertex {
  Vec3 position;
  Vec2 uv;
  glm::u8vec4 colour;
};

struct SpriteResources {
  SpriteResources() {
    for (const auto& [name, cell] : RunState<SpriteNames>().cells) {
      atlas.Upload(RasteriseSvg("sprites/" + name + ".svg", Vec2i(kCellPixels - 2 * kBorderPixels)), CornerOf(cell));
    }
    atlas.GenerateMipmaps();
  }

  void Draw(const std::vector<Vertex>& quads, const Mat4& toClip) {
    gl::SetBlending(true);
    gl::SetDepth(gl::Depth::Test);
    program.Use();
    program.Set("toClip", toClip);
    atlas.Bind();
    mesh.UploadQuads(quads);
    mesh.Draw();
  }

  gl::Program program{"sprite"};
  gl::Texture2D atlas{Vec2i(kCellsPerSide * kCellPixels)};
  gl::Mesh mesh{sizeof(Vertex),
                {{3, offsetof(Vertex, position)},
                 {2, offsetof(Vertex, uv)},
                 {4, offsetof(Vertex, colour), gl::Attribute::Type::Byte}}};
};

}  // namespace

bool SpriteBatch::HasSprite(std::string_view sprite) { return RunState<SpriteNames>().cells.contains(sprite); }

// The views point into the keys of the shared map, so they last only as long as it does.
std::vector<std::string_view> SpriteBatch::Sprites() {
  std::vector<std::string_view> names;
  for (const auto& [name, cell] : RunState<SpriteNames>().cells) names.push_back(name);
  return names;
}

SpriteBatch::Corners SpriteBatch::CornersAround(Vec3 centre, Vec3 halfRight, Vec3 halfUp) {
  return {centre - halfRight + halfUp, centre + halfRight + halfUp, centre + halfRight - halfUp,
          centre - halfRight - halfUp};
}

void SpriteBatch::Add(std::string_view sprite, const Corners& corners, Colour colour, float order, bool additive) {
  // This comes before the lookup, so an invisible quad is dropped even if its name is unknown.
  if (colour.a <= 0) return;
  const auto& cells = RunState<SpriteNames>().cells;
  const auto found = cells.find(sprite);
  if (found == cells.end()) {
    throw AssetError(fmt::format("assets/sprites/{}.svg: {}", sprite, NotAmong("no such sprite", Sprites(), sprite)));
  }
  // White at alpha 0.5 is stored as 0.5 in all four channels, or with alpha 0 if additive.
  quads_.push_back({found->second, corners, {Vec3(colour.AsVec4()) * colour.a, additive ? 0 : colour.a}, order});
}

void SpriteBatch::Draw(const View& view) {
  if (quads_.empty()) return;
  // Stable, so quads of equal order keep the order in which they were added.
  std::ranges::stable_sort(quads_, {}, &Quad::order);
  // These follow the order of Corners, from the top left clockwise.
  constexpr Vec2 kSteps[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  constexpr float kSide = kCellPixels - 2 * kBorderPixels, kAtlasSide = kCellsPerSide * kCellPixels;
  std::vector<Vertex> vertices;
  vertices.reserve(quads_.size() * 4);
  for (const Quad& quad : quads_) {
    const auto colour = ToBytes(quad.colour);
    for (int i = 0; i < 4; ++i) {
      vertices.push_back({quad.corners[i], (Vec2(CornerOf(quad.cell)) + kSteps[i] * kSide) / kAtlasSide, colour});
    }
  }

  RunState<SpriteResources>().Draw(vertices, view.toClip);
}

// Four identical vertices make a quad without area, yet take the whole drawing path.
void SpriteBatch::WarmUp() { RunState<SpriteResources>().Draw(std::vector<Vertex>(4), Mat4{1}); }

}  // namespace engine
