// Turns a recipe into samples.
#include "engine/audio/synthesiser.h"

#include <numbers>
#include <tuple>

#include "engine/audio/sound_recipe.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"

namespace engine {
namespace {

// Renders each note of a recipe on its own and adds them into one buffer, which Synthesise then
// scales to the recipe's volume. A note is the sum of filtered noise and sine partials that follow
// one gliding pitch, shaped by attack, decay, release and tremolo. Equal notes are rendered once
// and reused.
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.f / kSampleRate;

// A state-variable band-pass over white noise.
class BandNoise {
 public:
  float Next(float frequency, float resonance) {
    // The tangent runs off to infinity at half the sample rate, so the frequency is capped short
    // of it.
    const float g = std::tan(kTurn / 2 * std::min(frequency * kSampleTime, 0.45f)), k = 1 / resonance;
    // Solves the filter's feedback within the same sample, from the state that the last one left,
    // so both states must be read before they are updated below.
    const float high = (generator_.Range(-1.f, 1.f) - (g + k) * band_ - low_) / (1 + g * (g + k));
    const float band = g * high + band_;
    band_ = g * high + band;
    low_ += 2 * g * band;
    // A narrow or low band holds less of the noise, so it is made louder to match.
    return band * std::sqrt(k / g) * 0.7f;
  }

 private:
  Generator generator_;
  float band_ = 0, low_ = 0;
};

std::vector<float> Render(const Note& note) {
  const Instrument& instrument = *note.instrument;
  std::vector<float> samples(ToInt((note.length + instrument.release) * kSampleRate));
  const float decayRate = instrument.decay > 0 ? 1 / instrument.decay : 0;
  BandNoise noise;
  // Adding up cycles keeps the wave continuous while the pitch moves; frequency times time would
  // jump in phase.
  double cycles = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) * kSampleTime;
    // The slide stays at its full extent through the release. A bend of 12 semitones over 0.05 s
    // has about 4.4 left after that time.
    const float pitch = note.pitch + note.slide * std::min(time / note.length, 1.f) +
                        instrument.bend.x * std::exp(-time / instrument.bend.y) +
                        instrument.vibrato.y * std::sin(kTurn * instrument.vibrato.x * time);
    const float frequency = 440 * std::exp2((pitch - 69) / 12);
    cycles += frequency * kSampleTime;

    float value = 0;
    if (instrument.noise > 0) {
      value = instrument.noise * noise.Next(frequency, instrument.resonance) * std::exp(-time * decayRate);
    }
    for (const auto& partial : instrument.partials) {
      // Partials above 19845 Hz are dropped, as beyond half the sample rate they would fold back
      // as false tones.
      if (frequency * partial.ratio > kSampleRate * 0.45f) continue;
      const double phase = cycles * partial.ratio;
      // The whole cycles are removed in double; as a float, a large count would lose its fraction.
      value += partial.gain * std::exp(-time * decayRate * partial.damping) *
               std::sin(kTurn * static_cast<float>(phase - std::floor(phase)));
    }
    // Squared below: halfway through the release a quarter of the loudness is left, and it reaches
    // 0 as the buffer ends.
    const float letGo = 1 - Clamp01((time - note.length) / instrument.release);
    const float tremolo = 1 - instrument.tremolo.y * (1 - std::cos(kTurn * instrument.tremolo.x * time)) / 2;
    samples[i] = value * std::min(time / instrument.attack, 1.f) * letGo * letGo * tremolo;
  }
  return samples;
}

}  // namespace

Samples Synthesise(const SoundRecipe& recipe) {
  // At least one sample, since the index below is taken modulo the size.
  std::vector<float> mix(std::max(1, CeilToInt(recipe.length * kSampleRate)));
  // A tune plays the same few notes over and over.
  std::map<std::tuple<const Instrument*, float, float, float>, std::vector<float>> rendered;
  for (const Note& note : recipe.notes) {
    // Start and gain are not in the key because they are applied while mixing.
    auto& samples = rendered[{note.instrument, note.pitch, note.slide, note.length}];
    if (samples.empty()) samples = Render(note);
    const std::size_t first = ToInt(note.start * kSampleRate);
    for (std::size_t i = 0; i < samples.size(); ++i) mix[(first + i) % mix.size()] += samples[i] * note.gain;
  }

  // Keeps a silent recipe from dividing by zero.
  float peak = 1e-6f;
  for (const float value : mix) peak = std::max(peak, std::abs(value));
  Samples samples(mix.size());
  // Note gains matter only relative to each other. A volume of 0.5 puts the highest peak at about
  // 16383, and the limit of 1 on the volume keeps the values within 16 bits.
  std::ranges::transform(mix, samples.begin(), [scale = recipe.volume * 32767 / peak](float value) {
    return static_cast<std::int16_t>(value * scale);
  });
  return samples;
}

}  // namespace engine
