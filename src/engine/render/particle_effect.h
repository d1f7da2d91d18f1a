// A particle effect as its file describes it. docs/art.md has the format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/base/named_enum.h"

namespace engine {

class Data;

// Each particle draws its own value from it. In a file it is one number or [min, max].
struct Spread {
  float min = 0, max = 0;
};

struct Emitter {
  NAMED_MEMBER_ENUM(Facing, Camera, Ground, Velocity)

  std::string sprite = "disc";
  Facing facing = Facing::Camera;
  bool additive = false;
  // The particles move with the object instead of staying where they were born.
  bool local = false;

  float delay = 0;
  int burst = 0;
  // Per second, for the effect's duration.
  float rate = 0;
  Spread life{0.5f, 0.5f};

  Vec3 at;
  // Particles start this far from `at`, along their direction.
  Spread radius;
  // They also start anywhere in a box of this size.
  Vec3 box;
  Vec3 direction = kUp;
  // Degrees away from `direction`: [0, 180] is every way, 90 a ring.
  Spread cone{0, 180};
  // A burst is spaced evenly round `direction`.
  bool even = false;
  Spread speed;
  float gravity = 0, drag = 0;
  // Degrees a second about the effect's y axis.
  float orbit = 0;

  Spread size{0.3f, 0.3f};
  // Height over width.
  float stretch = 1;
  Spread angle, spin;
  Curve sizeOverLife = Curve::Constant(1);
  Curve alphaOverLife = {{0.6f, 1}, {1, 0}};
  // Each particle takes one.
  std::vector<Colour> colours{Colour{}};
  std::optional<Colour> endColour;
};

struct ParticleEffect {
  // Seconds of emission, or of one loop.
  float duration = 0;
  bool loop = false;
  // Upright particles are drawn this much nearer to the camera, so that the figure they are about does not hide them.
  float nearer = 0;
  std::vector<Emitter> emitters;

  // `name` is the path below assets/effects without ".json", such as "SmokePuff". Valid until the run ends.
  static const ParticleEffect& Load(std::string_view name);
  static bool Exists(std::string_view name);
  // Fails on `data`, which names the effect, unless there is one, with the nearest names.
  static void Require(const Data& data, std::string_view name);

  // The longest that a particle can outlast the end of emission.
  float Tail() const;
};

void Read(const Data& data, Spread& spread);
void Read(const Data& data, Emitter& emitter);
void Read(const Data& data, ParticleEffect& effect);

}  // namespace engine
