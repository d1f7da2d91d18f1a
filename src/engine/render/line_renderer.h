// A ribbon through points that always faces the camera.
#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace engine {

// Drawn in the material's tint.
class LineRenderer : public Drawable {
 public:
  std::vector<Vec3> points;
  // Otherwise the points are in the object's space.
  bool worldSpace = true;
  float width = 0.1f;
  bool additive = false;

  void Submit(DrawList& list) override;
};

}  // namespace engine
