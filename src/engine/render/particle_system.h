// Plays a particle effect. Particles are made only when it is drawn; undrawn, it is just a few time stamps.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/drawable.h"

namespace engine {

struct Emitter;
struct ParticleEffect;

// Follows its object's position, rotation and scale. The material's tint colours every particle.
class ParticleSystem : public Drawable {
 public:
  // Starts anew whenever its object is switched on.
  bool playOnEnable = true;
  bool unscaledTime = false;

  // By a name such as "SmokePuff".
  explicit ParticleSystem(std::string_view effectName);
  // The effect must outlive the component.
  explicit ParticleSystem(const ParticleEffect& effect) : effect_(&effect) {}

  // Starts the effect from its beginning, unless it is still emitting.
  void Play();
  // Ends emission; the particles play out.
  void Stop();
  // Removes the particles.
  void Clear();
  // While off, the effect runs on but makes no particles.
  void SetEmission(bool on);
  // Emitting, or possibly still showing particles.
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void Submit(DrawList& list) override;

 private:
  struct Particle {
    const Emitter* emitter;
    double born;
    float life, size, angle, spin;
    Colour colour;
    // In the effect's space, which `frame` took to the world's at birth.
    Vec3 start, velocity;
    Mat4 frame;
  };

  double Now() const;
  bool IsEmitting() const;
  // Makes the particles that were due since the last call and are still alive.
  void CatchUp(const Mat4& frame);
  void Spawn(const Emitter& emitter, double born, float turn, const Mat4& frame);
  void Show(const Particle& particle, float age, const Mat4& frame, DrawList& list) const;

  const ParticleEffect* effect_;
  bool emission_ = true;
  std::optional<double> startedAt_;
  double endsAt_ = 0, spawnedUntil_ = 0;
  std::optional<Vec3> lastDrawnAt_;
  Generator generator_;
  std::vector<Particle> particles_;
};

}  // namespace engine
