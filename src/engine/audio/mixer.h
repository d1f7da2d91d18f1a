// Adds the playing voices into one signal that never clips.
#pragma once

#include <map>
#include <span>

#include "engine/audio/audio.h"
#include "engine/audio/synthesiser.h"

namespace engine {

// It knows of no device and no threads; whoever uses it from two locks it.
class Mixer {
 public:
  static constexpr float kCeiling = 0.9f;

  // A voice whose sound has not been loaded waits for it in silence.
  void Load(const SoundRecipe& recipe, Samples samples) { sounds_[&recipe] = std::move(samples); }
  // Voices that are no longer listed fade out within the next Render.
  void SetVoices(std::span<const AudibleVoice> voices);
  void Render(std::span<float> output);

 private:
  struct Channel {
    AudibleVoice voice;
    double position = 0;
    float gain = 0;
    bool listed = true;
  };

  void Add(Channel& channel, std::span<float> output) const;

  std::map<const SoundRecipe*, Samples> sounds_;
  std::map<std::uint64_t, Channel> channels_;
  float limiterGain_ = 1;
};

}  // namespace engine
