// Flat marks on the ground.
#include "engine/render/decal.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite_names.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Clear of the ground even at the depth buffer's far, coarse end.
constexpr Vec3 kLift{0, 0.012f, 0};
constexpr float kShadowOrder = 10;
constexpr Colour kShadowColour = Colour::Hex(0x26204A);

}  // namespace

void Decal::Submit(DrawList& list) {
  const Mat4 toWorld = Owner().DrawMatrix();
  // Columns 0 and 2 carry the object's turn and scale, so the mark tilts with it, while the lift
  // is straight up in the world. Halves are used because they reach out from the centre.
  const auto corners =
      SpriteBatch::CornersAround(Vec3(toWorld[3]) + kLift, toWorld[0] * size.x / 2.f, toWorld[2] * size.y / 2.f);
  list.decals.Add(sprite, corners, material.tint, static_cast<float>(order));
}

void BlobShadow::Submit(DrawList& list) {
  const Mat4 toWorld = Owner().DrawMatrix();
  const Vec3 centre = Vec3(toWorld[3]) + kLift;
  // Only the x axis's scale counts, and the square uses the world's axes, so the shadow stays
  // level and round.
  const float reach = radius * glm::length(toWorld[0]);
  const auto square = [centre](float half) {
    return SpriteBatch::CornersAround(centre, kRight * half, kForward * half);
  };
  list.decals.Add(EngineSprite("shadow"), square(reach * 1.25f), kShadowColour.WithAlpha(opacity), kShadowOrder);
  // Half an order above its shadow, yet below a decal of order 11.
  list.decals.Add(EngineSprite("base"), square(reach), ringColour, kShadowOrder + 0.5f);
}

}  // namespace engine
