// Reads a particle effect's file.
#include "engine/render/particle_effect.h"

#include "engine/base/assets.h"
#include "engine/render/sprite_batch.h"

namespace engine {
namespace {

std::string EffectPath(std::string_view name) { return fmt::format("effects/{}.json", name); }

}  // namespace

const ParticleEffect& ParticleEffect::Load(std::string_view name) {
  return Assets::Load<ParticleEffect>(EffectPath(name));
}
bool ParticleEffect::Exists(std::string_view name) { return Assets::Exists(EffectPath(name)); }

float ParticleEffect::Tail() const {
  float tail = 0;
  for (const Emitter& emitter : emitters) tail = std::max(tail, emitter.delay + emitter.life.max);
  return tail;
}

void Read(const Data& data, Spread& spread) {
  const Vec2 ends = data.IsList() ? data.As<Vec2>() : Vec2(data.As<float>());
  data.Check(ends.x <= ends.y, "the smaller value comes first");
  spread = {ends.x, ends.y};
}

void Read(const Data& data, Emitter& emitter) {
  for (const auto& [key, value] : data.Members()) {
    const auto take = [&key = key, &value = value](std::string_view name, auto& field) {
      if (key == name) Read(value, field);
      return key == name;
    };
    Emitter& e = emitter;
    value.Check(take("sprite", e.sprite) || take("facing", e.facing) || take("additive", e.additive) ||
                    take("local", e.local) || take("delay", e.delay) || take("burst", e.burst) ||
                    take("rate", e.rate) || take("life", e.life) || take("at", e.at) || take("radius", e.radius) ||
                    take("box", e.box) || take("direction", e.direction) || take("cone", e.cone) ||
                    take("even", e.even) || take("speed", e.speed) || take("gravity", e.gravity) ||
                    take("drag", e.drag) || take("orbit", e.orbit) || take("size", e.size) ||
                    take("stretch", e.stretch) || take("angle", e.angle) || take("spin", e.spin) ||
                    take("sizeOverLife", e.sizeOverLife) || take("alphaOverLife", e.alphaOverLife) ||
                    take("colours", e.colours) || take("endColour", e.endColour),
                "unknown key");
  }
  data.Check(SpriteBatch::HasSprite(emitter.sprite), "no such sprite in assets/sprites");
  data.Check(emitter.life.min > 0, "life must be above 0");
  data.Check(emitter.burst > 0 || emitter.rate > 0, "needs a burst or a rate");
  data.Check(!emitter.colours.empty(), "needs a colour");
}

void Read(const Data& data, ParticleEffect& effect) {
  // { "like": "SmokePuff", "scale": 0.7 } is another effect at another size.
  if (data.Has("like")) {
    effect = ParticleEffect::Load(data.Get<std::string>("like"));
    const float scale = data.Get("scale", 1.f);
    effect.nearer *= scale;
    for (Emitter& emitter : effect.emitters) {
      emitter.at *= scale;
      emitter.box *= scale;
      emitter.gravity *= scale;
      for (Spread* spread : {&emitter.radius, &emitter.speed, &emitter.size}) {
        *spread = {spread->min * scale, spread->max * scale};
      }
    }
    return;
  }
  data.Optional("duration", effect.duration);
  data.Optional("loop", effect.loop);
  data.Optional("nearer", effect.nearer);
  data.Required("emitters", effect.emitters);
  data.Check(effect.duration > 0 || !effect.loop, "a loop needs a duration");
}

}  // namespace engine
