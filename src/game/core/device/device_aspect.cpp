// What kind of screen the game is on.
#include "game/core/device/device_aspect.h"

#include "engine/scene/input.h"

namespace game {
namespace {

using Ratios = AspectRatio::Ratios;

// Classes the screen from its pixel size and dots per inch, as phone or tablet and as one of the
// nominal aspect ratios. The device type is worked out afresh on each call. The ratio and the
// fraction share one kept record, which Calculate fills and the two getters read.
constexpr float kLargestPhoneInches = 6.5f;

struct Bound {
  float fraction;
  Ratios ratio;
};
// Each lies a little beyond the nominal ratio, so that a screen with system bars still falls in its class.
constexpr Bound kLandscapeBelow[]{{1.4333334f, Ratios::Landscape_4_3},
                                  {1.7f, Ratios::Landscape_16_10},
                                  {1.8777778f, Ratios::Landscape_16_9},
                                  {2.1555555f, Ratios::Landscape_185_9},
                                  {2.2653332f, Ratios::Landscape_195_9}};
constexpr Bound kPortraitAbove[]{{0.74f, Ratios::Portrait_4_3},
                                 {0.615f, Ratios::Portrait_16_10},
                                 {0.5525f, Ratios::Portrait_16_9},
                                 {0.4764865f, Ratios::Portrait_185_9},
                                 {0.45182267f, Ratios::Portrait_195_9}};

struct Aspect {
  Ratios ratio = Ratios::Undefined;
  float fraction = 0;
};

}  // namespace

// Dividing by the dots per inch turns each side into inches, so 1200 by 1600 at 200 gives 6 by 8
// and a diagonal of 10.
float DeviceAspect::DeviceDiagonalSizeInInches() { return glm::length(Vec2(Screen::Size()) / Screen::Dpi()); }

DeviceAspect::DeviceAspectType DeviceAspect::GetDeviceType() {
  const Vec2i size = Screen::Size();
  // A long side of twice the short one or more makes a phone at any size: 2400 by 1080 fails here,
  // while 1920 by 1080 passes and is decided by its diagonal.
  const bool squat = std::max(size.x, size.y) < 2 * std::min(size.x, size.y);
  return squat && DeviceDiagonalSizeInInches() > kLargestPhoneInches ? DeviceAspectType::Tablet
                                                                     : DeviceAspectType::Phone;
}

Ratios AspectRatio::Ratio() {
  if (RunState<Aspect>().ratio == Ratios::Undefined) Calculate();
  return RunState<Aspect>().ratio;
}

float AspectRatio::Fraction() {
  if (RunState<Aspect>().fraction == 0) Calculate();
  return RunState<Aspect>().fraction;
}

void AspectRatio::Calculate() {
  Aspect& aspect = RunState<Aspect>();
  const Vec2 size = Screen::Size();
  aspect.fraction = size.x / size.y;
  const bool landscape = size.x > size.y;
  // The first match wins, so landscape bounds must rise and portrait bounds fall; 1920 by 1080
  // gives 1.78, which passes over 1.7 and stops at 1.8777778. Both tables need the same length to
  // share this loop.
  for (const Bound& bound : landscape ? kLandscapeBelow : kPortraitAbove) {
    if (landscape ? aspect.fraction < bound.fraction : aspect.fraction > bound.fraction) {
      aspect.ratio = bound.ratio;
      return;
    }
  }
}

}  // namespace game
