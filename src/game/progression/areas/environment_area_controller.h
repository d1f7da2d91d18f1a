// The root component of every environment.
#pragma once

#include "game/prelude.h"
#include "game/progression/levels/areas.h"

namespace engine {
class Drawable;
class NavMesh;
}  // namespace engine

namespace game {

class EnvironmentAreaController : public Component {
 public:
  Areas area = Areas::Bedroom;
  // What the camera clears to.
  Colour skyColour;
  Ref<NavMesh> navSurface;
  Ref<Drawable> groundRenderer;
  // Half a tile of a pattern that repeats every six.
  Vec2 groundOffsetEven{0, 0}, groundOffsetOdd{0.083333f, 0.083333f};

  Areas Area() const { return area; }
  void SetGroundMatEven(bool xEven, bool yEven);
};

}  // namespace game
