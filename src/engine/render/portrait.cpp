// Pictures of models.
#include "engine/render/portrait.h"

#include <limits>
#include <map>

#include "engine/base/run_state.h"
#include "engine/render/baked_model.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/model.h"

namespace engine {
namespace {

// Works out a camera that makes a model fill a square, and paints the model into a texture kept
// for each pair of model name and style. Portrait returns a known texture if the style matches;
// otherwise it stores a new one with a painting function. When that function runs, it loads the
// model, gets the view from Frame and draws the model at the origin.
constexpr float kFieldOfView = 16;
constexpr float kMargin = 1.08f;

struct Portraits {
  std::map<std::string, std::vector<std::pair<PortraitStyle, Texture>>> byModel;
};

View Frame(const Model& model, const PortraitStyle& style) {
  const Quat rotation = FromEuler({style.pitch, 180 - style.yaw, 0});
  const BakedModel baked = Bake(model, style.meshLevel, style.material.enemy, 0.01f);
  const Bounds bounds = model.GetBounds(style.meshLevel);
  const Vec3 middle = glm::inverse(rotation) * bounds.center;
  // A first guess at the distance, used just to judge perspective. At 10 units, a vertex 1 unit
  // nearer than the middle counts as 10 / 9 as far out.
  const float roughDistance = std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z, 0.01f}) * kMargin /
                              std::tan(glm::radians(kFieldOfView) / 2);
  Vec3 low{std::numeric_limits<float>::max()}, high = -low;
  for (const auto& vertex : baked.vertices) {
    // What is nearer looks larger, and would otherwise be cut off.
    const Vec3 offset = glm::inverse(rotation) * vertex.position - middle;
    const Vec3 seen = middle + Vec3{Vec2(offset) * roughDistance / (roughDistance + offset.z), 0};
    low = glm::min(low, seen);
    high = glm::max(high, seen);
  }
  const float half = std::max({high.x - low.x, high.y - low.y, 0.01f}) / 2 * kMargin / style.zoom;
  Vec3 centre = (low + high) / 2.f;
  // Zooming in moves the view up to keep the top in the picture. For a figure from 0 to 2 at zoom
  // 2, the centre rises from 1 to 1.5.
  centre.y = std::max(centre.y, high.y - half / kMargin);
  const float distance = half / std::tan(glm::radians(kFieldOfView) / 2);
  return {rotation * (centre - kForward * distance), rotation, Lens{kFieldOfView, distance / 4, distance * 4},
          Vec2i(style.pixels), true};
}

}  // namespace

Texture Portrait(const std::string& modelName, const PortraitStyle& style) {
  auto& known = RunState<Portraits>().byModel[modelName];
  for (const auto& [knownStyle, texture] : known) {
    if (knownStyle == style) return texture;
  }
  const auto paint = [modelName, style](gl::Texture2D& texture) {
    const Model& model = Model::Load(modelName);
    DrawList list(Frame(model, style));
    list.models.Add(model, style.meshLevel, style.material, Mat4{1});
    list.DrawInto(texture, {0, 0, 0, 0});
    texture.GenerateMipmaps();
  };
  return known.emplace_back(style, Texture(Vec2i(style.pixels), paint)).second;
}

}  // namespace engine
