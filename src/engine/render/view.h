// Where one picture is seen from.
#pragma once

#include "engine/base/math.h"

namespace engine {

struct View {
  // A texture's top row is its first, so a picture for one is drawn upside down.
  View(Vec3 from, Quat rotation, float fieldOfView, Vec2i pixels, float nearClip, float farClip, bool forTexture);

  // Whether any of the sphere can be in the picture.
  bool Sees(Vec3 centre, float radius) const;
  float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }

  Vec3 position, right, up, forward;
  Vec2i size;
  bool upsideDown;
  // Half the picture's width and height at depth 1.
  Vec2 halfExtent;
  Mat4 toClip;
};

}  // namespace engine
