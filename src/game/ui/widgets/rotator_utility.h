// Turns its object at a steady rate.
#pragma once

#include "game/prelude.h"

namespace game {

class RotatorUtility : public Component {
 public:
  enum class Space { Self, World };

  // Degrees a second.
  float speed = 0;
  Vec3 vector = kForward;
  bool randomOffset = false;
  Space space = Space::Self;

  void Start() override;
  void Update() override { Rotate(speed * Time::Delta()); }

 private:
  void Rotate(float degrees);
};

}  // namespace game
