// Reads a particle effect's file.
#include "engine/render/particle_effect.h"

#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "engine/render/sprite_batch.h"

namespace engine {
namespace {

// Finds effects by name and turns their JSON into emitters, refusing values that could not work.
// Load goes through Assets, and the Read functions fill the structs from the data, an effect
// reading its emitters and they their spreads. An effect may instead be a scaled copy of another,
// in which case Read calls Load again for that one. Fields that are left out keep the defaults of
// their struct.
constexpr std::string_view kEffectsFolder = "effects/", kEffectType = ".json";

std::string EffectPath(std::string_view name) { return fmt::format("{}{}{}", kEffectsFolder, name, kEffectType); }

}  // namespace

const ParticleEffect& ParticleEffect::Load(std::string_view name) {
  const std::string path = EffectPath(name);
  // The code names effects too, and one that is missing is refused as a misspelt reference would be.
  if (!Assets::Kept<ParticleEffect>().contains(path) && !Assets::Exists(path)) {
    // Listed only on failure, to give the error names to choose from.
    const std::vector<std::string> names = Assets::NamesIn(kEffectsFolder, kEffectType);
    throw AssetError(
        fmt::format("assets/{}: {}", path,
                    NotAmong("no such effect", std::vector<std::string_view>(names.begin(), names.end()), name)));
  }
  return Assets::Load<ParticleEffect>(path);
}
bool ParticleEffect::Exists(std::string_view name) { return Assets::Exists(EffectPath(name)); }

void ParticleEffect::Require(const Data& data, std::string_view name) {
  Assets::RequireFile(data, name, kEffectsFolder, kEffectType, "no such effect");
}

// The longest that a particle born at the start of its emitter can last: a delay of 0.5 and a life
// of up to 1.2 give 1.7. It is 0 without emitters.
float ParticleEffect::Tail() const {
  float tail = 0;
  for (const Emitter& emitter : emitters) tail = std::max(tail, emitter.delay + emitter.life.max);
  return tail;
}

void Read(const Data& data, Spread& spread) {
  // A single number stands for both ends, so 3 reads as 3 to 3, which passes the check below.
  const Vec2 ends = data.IsList() ? data.As<Vec2>() : Vec2(data.As<float>());
  data.Check(ends.x <= ends.y, "the smaller value comes first");
  spread = {ends.x, ends.y};
}

void Read(const Data& data, Emitter& emitter) {
  Emitter& e = emitter;
  data.Optional("sprite", e.sprite);
  data.Optional("facing", e.facing);
  data.Optional("additive", e.additive);
  data.Optional("local", e.local);
  data.Optional("delay", e.delay);
  data.Optional("burst", e.burst);
  data.Optional("rate", e.rate);
  data.Optional("life", e.life);
  data.Optional("at", e.at);
  data.Optional("radius", e.radius);
  data.Optional("box", e.box);
  data.Optional("direction", e.direction);
  data.Optional("cone", e.cone);
  data.Optional("even", e.even);
  data.Optional("speed", e.speed);
  data.Optional("gravity", e.gravity);
  data.Optional("drag", e.drag);
  data.Optional("orbit", e.orbit);
  data.Optional("size", e.size);
  data.Optional("stretch", e.stretch);
  data.Optional("angle", e.angle);
  data.Optional("spin", e.spin);
  data.Optional("sizeOverLife", e.sizeOverLife);
  data.Optional("alphaOverLife", e.alphaOverLife);
  data.Optional("colours", e.colours);
  data.Optional("endColour", e.endColour);
  // A misspelt key is named before the rules below could blame the field that it leaves unset.
  data.Finish();
  // The default sprite is checked too. If the file names none, the error points at the emitter as
  // a whole, since there is no field to blame.
  if (!SpriteBatch::HasSprite(e.sprite)) {
    (data.Has("sprite") ? data["sprite"] : data)
        .FailNotAmong(e.sprite, SpriteBatch::Sprites(), "no such sprite in assets/sprites");
  }
  // Checking the smaller end is enough, as a spread's ends are in order.
  data.Check(emitter.life.min > 0, "life must be above 0");
  data.Check(emitter.burst > 0 || emitter.rate > 0, "needs a burst or a rate");
  data.Check(!emitter.colours.empty(), "needs a colour");
}

void Read(const Data& data, ParticleEffect& effect) {
  // { "like": "SmokePuff", "scale": 0.7 } is another effect at another size.
  if (data.Has("like")) {
    // A copy, so scaling it leaves the loaded effect alone. Duration, loop and emitters all come
    // from there, and the return below skips the fields that other effects read.
    effect = ParticleEffect::Load(data.Get<std::string>("like"));
    const float scale = data.Get("scale", 1.f);
    effect.nearer *= scale;
    for (Emitter& emitter : effect.emitters) {
      emitter.at *= scale;
      emitter.box *= scale;
      emitter.gravity *= scale;
      // Lengths and speeds scale together while life and delay stay, so the effect keeps its
      // timing: at 0.7, a speed of 2 to 4 becomes 1.4 to 2.8.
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
