// Where one picture is seen from.
#pragma once

#include "engine/render/lens.h"

namespace engine {

struct View {
  // A texture's top row is its first, so a picture for one is drawn upside down.
  View(Vec3 from, Quat rotation, const Lens& viewLens, Vec2i pixels, bool forTexture);

  // Whether any of the sphere can be in the picture.
  bool Sees(Vec3 centre, float radius) const;
  float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }
  float PixelsPerUnitAt(float depth) const { return static_cast<float>(size.y) / (2 * lens.HalfHeightAt(depth)); }
  // The direction, not of unit length, in which the point is seen.
  Vec3 SightLineTo(Vec3 point) const { return lens.orthographicSize ? forward : point - position; }

  Vec3 position, right, up, forward;
  Vec2i size;
  bool upsideDown;
  Lens lens;
  Mat4 toClip;

 private:
  // Half the picture's width and height at depth 0, and what each unit of depth adds to that.
  Vec2 halfExtent_, widening_;
};

}  // namespace engine
