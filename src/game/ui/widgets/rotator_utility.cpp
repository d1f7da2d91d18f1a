// Turns its object at a steady rate.
#include "game/ui/widgets/rotator_utility.h"

namespace game {

// Start can add a random whole-degree turn, and Update then adds a small one each frame, both
// through Rotate.
void RotatorUtility::Start() {
  if (randomOffset) Rotate(static_cast<float>(Random().Range(0, 360)));
}

void RotatorUtility::Rotate(float degrees) {
  const Quat turn = FromEuler(vector * degrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    // Normalising stops rounding errors from building up.
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * turn));
  } else {
    Owner().SetRotation(glm::normalize(turn * Owner().Rotation()));
  }
}

}  // namespace game
