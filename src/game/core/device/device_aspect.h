// What kind of screen the game is on.
#pragma once

#include "game/prelude.h"

namespace game {

class DeviceAspect {
 public:
  NAMED_MEMBER_ENUM(DeviceAspectType, Phone, Tablet)

  static float DeviceDiagonalSizeInInches();
  static DeviceAspectType GetDeviceType();
};

// Worked out when first asked for, and kept.
class AspectRatio {
 public:
  enum class Ratios {
    Undefined,
    Landscape_4_3,
    Landscape_16_10,
    Landscape_16_9,
    Landscape_185_9,
    Landscape_195_9,
    Portrait_4_3,
    Portrait_16_10,
    Portrait_16_9,
    Portrait_185_9,
    Portrait_195_9
  };

  static Ratios Ratio();
  // Width over height.
  static float Fraction();
  static void Calculate();
};

}  // namespace game
