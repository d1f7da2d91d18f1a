// Adds the playing voices into one signal that never clips.
#include "engine/audio/mixer.h"

#include "engine/audio/sound_recipe.h"

namespace engine {
namespace {

// The limiter lets go over about a quarter of a second: quicker would pump, slower would duck the music.
constexpr float kLimiterRecovery = 4.f / kSampleRate;

}  // namespace

// Unlists every channel, then lists again those still present. try_emplace leaves a known serial's
// position and gain alone, so its sound runs on, while a new channel starts at full gain and keeps
// its attack.
void Mixer::SetVoices(std::span<const AudibleVoice> voices) {
  for (auto& [serial, channel] : channels_) channel.listed = false;
  for (const AudibleVoice& voice : voices) {
    Channel& channel = channels_.try_emplace(voice.serial, Channel{.gain = voice.gain}).first->second;
    channel.voice = voice;
    channel.listed = true;
  }
}

void Mixer::Add(Channel& channel, std::span<float> output) const {
  const auto sound = sounds_.find(channel.voice.recipe);
  const float goal = channel.listed && !channel.voice.halted ? channel.voice.gain : 0;
  // Storing the goal makes the next block start at the gain where this one ends.
  const float from = std::exchange(channel.gain, goal);
  // The position stands still here, so a halted voice keeps its place once its ramp to silence is
  // done.
  if (sound == sounds_.end() || (channel.voice.halted && from == 0)) return;

  const Samples& samples = sound->second;
  const auto length = static_cast<double>(samples.size());
  for (std::size_t i = 0; i < output.size(); ++i, channel.position += channel.voice.rate) {
    if (channel.position >= length) {
      if (!channel.voice.recipe->loop) return;
      channel.position = std::fmod(channel.position, length);
    }
    const auto index = static_cast<std::size_t>(channel.position);
    // Position 10.25 takes three quarters of sample 10 and one of 11. The last sample blends into
    // the first.
    const float value = Lerp(samples[index], samples[(index + 1) % samples.size()],
                             static_cast<float>(channel.position - static_cast<double>(index)));
    output[i] += value / 32768 * Lerp(from, goal, static_cast<float>(i) / static_cast<float>(output.size()));
  }
}

void Mixer::Render(std::span<float> output) {
  std::ranges::fill(output, 0.f);
  for (auto& [serial, channel] : channels_) Add(channel, output);
  // Only after Add has ramped them to 0; dropping them sooner would click.
  std::erase_if(channels_, [](const auto& entry) { return !entry.second.listed; });

  for (float& value : output) {
    // Recovery precedes the test, so it cannot lift a value over the ceiling. A peak of 1.8 at
    // gain 1 sets the gain to 0.5 and comes out at 0.9.
    limiterGain_ += (1 - limiterGain_) * kLimiterRecovery;
    if (std::abs(value) * limiterGain_ > kCeiling) limiterGain_ = kCeiling / std::abs(value);
    value *= limiterGain_;
  }
}

}  // namespace engine
