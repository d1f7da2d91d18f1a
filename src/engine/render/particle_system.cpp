// Plays a particle effect. A particle's place follows from its age alone, so nothing is stepped between drawn frames.
#include "engine/render/particle_system.h"

#include <limits>
#include <utility>

#include "engine/base/run_state.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// After a longer gap between drawn frames, where the object has been is no longer known.
constexpr double kLongestTrailGap = 0.1;
// Keeps fallen and flat particles above the ground.
constexpr float kLowest = 0.03f;

// Kept in the run's state, so all particle systems share one count and each play in a run gets a
// seed of its own.
struct PlayCount {
  std::uint64_t plays = 0;
};

}  // namespace

ParticleSystem::ParticleSystem(std::string_view effectName) : effect_(&ParticleEffect::Load(effectName)) {}

double ParticleSystem::Now() const { return unscaledTime ? Time::UnscaledNow() : Time::Now(); }
bool ParticleSystem::IsEmitting() const { return startedAt_ && Now() < endsAt_; }
bool ParticleSystem::IsPlaying() const { return startedAt_ && Now() < endsAt_ + effect_->Tail(); }

// Particles left from an earlier play stay and finish beside the new ones. Forgetting
// `lastDrawnAt_` keeps new births from being strung out from wherever the object was last drawn.
void ParticleSystem::Play() {
  if (IsEmitting()) return;
  startedAt_ = spawnedUntil_ = Now();
  endsAt_ = effect_->loop ? std::numeric_limits<double>::infinity() : Now() + effect_->duration;
  lastDrawnAt_.reset();
  generator_ = Generator(++RunState<PlayCount>().plays);
}

void ParticleSystem::Stop() { endsAt_ = std::min(endsAt_, Now()); }

void ParticleSystem::Clear() {
  particles_.clear();
  // Otherwise the next CatchUp would still make the particles that fell due between the last
  // drawing and now.
  spawnedUntil_ = Now();
  if (!IsEmitting()) startedAt_.reset();
}

void ParticleSystem::SetEmission(bool on) {
  // Births that fell due while emission was off are skipped, even if nothing was drawn meanwhile
  // to move the stamp on.
  if (on && !emission_) spawnedUntil_ = Now();
  emission_ = on;
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  startedAt_.reset();
  particles_.clear();
}

void ParticleSystem::CatchUp(const Mat4& frame) {
  const double now = Now();
  // Each call covers the births from `since` up to but not including `now`, and the next begins
  // there, so none is made twice. The stamp moves on even when the return below skips the making.
  const double since = std::exchange(spawnedUntil_, std::max(spawnedUntil_, now));
  const Vec3 here = frame[3];
  const Vec3 before = now - since < kLongestTrailGap ? lastDrawnAt_.value_or(here) : here;
  lastDrawnAt_ = here;
  if (!startedAt_ || !emission_) return;

  for (const Emitter& emitter : effect_->emitters) {
    const double begins = *startedAt_ + emitter.delay;
    // Calls `spawn` for each moment, `period` apart, that has fallen due and whose particles may still be alive.
    const auto forEachDue = [&](double period, const auto& spawn) {
      // Anything older than the longest life is dead already, so a long undrawn stretch costs at
      // most one lifetime of births. With begins 2, period 0.1 and an earliest moment of 2.25, the
      // first step is ceil(2.5) = 3, born at 2.3.
      const double earliest = std::max({since, now - emitter.life.max, begins});
      for (double step = std::ceil((earliest - begins) / period);; ++step) {
        const double born = begins + step * period;
        // A birth exactly at the end still counts, which lets a burst go off in an effect of zero
        // duration. The delay shifts the end too, so a late emitter runs its full time.
        if (born >= now || born > endsAt_ + emitter.delay) break;
        Mat4 birthplace = frame;
        // The position alone is interpolated; rotation and scale are those of the current drawing.
        birthplace[3] = Vec4(Lerp(before, here, static_cast<float>((born - since) / (now - since))), 1);
        spawn(born, birthplace);
      }
    };
    if (emitter.burst > 0) {
      // Without a loop the period is so long that step 0 alone comes due. A loop bursts once per
      // duration.
      forEachDue(
          effect_->loop ? effect_->duration : std::numeric_limits<float>::max(), [&](double born, const Mat4& at) {
            for (int i = 0; i < emitter.burst; ++i) {
              Spawn(emitter, born, emitter.even ? static_cast<float>(i) / emitter.burst : generator_.Value(), at);
            }
          });
    }
    if (emitter.rate > 0) {
      forEachDue(1.0 / emitter.rate,
                 [&](double born, const Mat4& at) { Spawn(emitter, born, generator_.Value(), at); });
    }
  }
}

void ParticleSystem::Spawn(const Emitter& emitter, double born, float turn, const Mat4& frame) {
  const auto draw = [this](Spread spread) { return generator_.Range(spread.min, spread.max); };
  // Drawing the cosine instead of the angle spreads directions evenly over the sphere, not crowded
  // at the poles. The cosine falls as the angle grows, so `max` gives the lower bound: [0, 90]
  // draws from 0 to 1.
  const float rise = draw({std::cos(glm::radians(emitter.cone.max)), std::cos(glm::radians(emitter.cone.min))});
  const Vec3 direction = Quat(kUp, Normalised(emitter.direction)) * AngleAxis(turn * 360, kUp) *
                         Vec3{0, rise, std::sqrt(std::max(0.f, 1 - rise * rise))};
  const Spread half{-0.5f, 0.5f};
  const Vec3 scatter = Vec3{draw(half), draw(half), draw(half)} * emitter.box;
  // The particle points into the effect's emitters, so that vector must not change while particles
  // live.
  particles_.push_back({&emitter, born, draw(emitter.life), draw(emitter.size), draw(emitter.angle), draw(emitter.spin),
                        emitter.colours[generator_.Range(0, static_cast<int>(emitter.colours.size()))],
                        emitter.at + scatter + direction * draw(emitter.radius), direction * draw(emitter.speed),
                        frame});
}

void ParticleSystem::Submit(DrawList& list) {
  if (particles_.empty() && !IsPlaying()) return;
  const Mat4 frame = Owner().DrawMatrix();
  CatchUp(frame);
  const double now = Now();
  // Must come before Show, which divides by `life`: whatever remains has an age below its life.
  std::erase_if(particles_, [now](const Particle& particle) { return now - particle.born >= particle.life; });
  for (const Particle& particle : particles_) {
    Show(particle, static_cast<float>(now - particle.born), particle.emitter->local ? frame : particle.frame, list);
  }
}

void ParticleSystem::Show(const Particle& particle, float age, const Mat4& frame, DrawList& list) const {
  const Emitter& emitter = *particle.emitter;
  const View& view = list.view;
  const float progress = age / particle.life, scale = glm::length(frame[0]);
  // Speed decays as exp(-drag * age), and its integral gives the distance. With drag 2 and age
  // 0.5, travel is (1 - 0.368) / 2 = 0.316 instead of 0.5.
  const float slowing = std::exp(-emitter.drag * age);
  const float travel = emitter.drag > 0 ? (1 - slowing) / emitter.drag : age;
  const Vec3 local = AngleAxis(emitter.orbit * age, kUp) * (particle.start + particle.velocity * travel);
  const Vec3 fall = -kUp * emitter.gravity * scale * age;
  Vec3 position = Vec3(frame * Vec4(local, 1)) + fall * age / 2.f;

  const float half = particle.size * emitter.sizeOverLife.Evaluate(progress) * scale / 2;
  float angle = glm::radians(particle.angle + particle.spin * age);
  Vec3 right = view.right, up = view.up;
  if (emitter.facing == Emitter::Facing::Ground) {
    right = kRight;
    up = kForward;
  } else if (emitter.facing == Emitter::Facing::Velocity) {
    const Vec3 velocity = glm::mat3(frame) * particle.velocity * slowing + fall;
    // Turns the sprite's up axis along the motion as seen: moving right gives -90 degrees. This
    // replaces the particle's own angle and spin.
    angle = std::atan2(-glm::dot(velocity, right), glm::dot(velocity, up));
  }
  // An effect that began above the ground comes to rest on it.
  if (frame[3].y >= 0) position.y = std::max(position.y, kLowest);
  float shrink = 1;
  if (const float depth = view.DepthOf(position); emitter.facing != Emitter::Facing::Ground && depth > 4 * half) {
    // Drawn a little nearer and smaller, which looks the same but is not sliced by the ground.
    const float nearer = std::min(1.5f * half + effect_->nearer * scale, depth / 2);
    const Vec3 sight = view.SightLineTo(position);
    position -= sight * (nearer / glm::dot(sight, view.forward));
    // Perspective size goes with 1 / depth, so a sprite moved from depth 10 to 9 is drawn at 0.9
    // of its size.
    if (!view.lens.orthographicSize) shrink = 1 - nearer / depth;
  }

  const Vec4 colour =
      Lerp(particle.colour, emitter.endColour.value_or(particle.colour), progress).AsVec4() * material.tint.AsVec4();
  const float cos = std::cos(angle) * half * shrink, sin = std::sin(angle) * half * shrink;
  // The sort key takes the depth of the frame's origin, not of the particle, so particles of one
  // emitter that share a frame also share a key.
  list.sprites.Add(
      emitter.sprite,
      SpriteBatch::CornersAround(position, right * cos + up * sin, (up * cos - right * sin) * emitter.stretch),
      {colour.r, colour.g, colour.b, colour.a * emitter.alphaOverLife.Evaluate(progress)},
      // Within one effect, later emitters lie on top.
      -view.DepthOf(frame[3]) + 0.001f * static_cast<float>(&emitter - effect_->emitters.data()), emitter.additive);
}

}  // namespace engine
