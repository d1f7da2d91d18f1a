// A ribbon through points.
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite_names.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Turns each pair of neighbouring points into one quad, widened at right angles to both the ribbon
// and the line of sight. Fewer than two points draw nothing.
void LineRenderer::Submit(DrawList& list) {
  const Mat4 toWorld = worldSpace ? Mat4{1} : Owner().DrawMatrix();
  const auto pointAt = [&](std::size_t i) { return Vec3(toWorld * Vec4(points[std::min(i, points.size() - 1)], 1)); };
  // Neighbouring stretches share their ends' direction, so that a bend shows no gap.
  const auto asideAt = [&](std::size_t i) {
    // At an end the missing neighbour is the end point itself, so the direction is that of its one
    // stretch.
    const Vec3 along = pointAt(i + 1) - pointAt(i == 0 ? 0 : i - 1);
    return Normalised(glm::cross(along, list.view.SightLineTo(pointAt(i)))) * width / 2.f;
  };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 from = pointAt(i), to = pointAt(i + 1);
    list.sprites.Add(EngineSprite("square"),
                     {to - asideAt(i + 1), to + asideAt(i + 1), from + asideAt(i), from - asideAt(i)}, material.tint,
                     -list.view.DepthOf((from + to) / 2.f), additive);
  }
}

}  // namespace engine
