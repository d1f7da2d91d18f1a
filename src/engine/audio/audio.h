// Sounds and music by id. What is playing is tracked on the frame's clock, so a run is the same with no audio device.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace engine {

struct SoundRecipe;

// One voice, as a mixer needs to know it.
struct AudibleVoice {
  // Stays the same for as long as the voice plays.
  std::uint64_t serial = 0;
  const SoundRecipe* recipe = nullptr;
  float gain = 1;
  // Playback speed, and so pitch.
  float rate = 1;
  // Paused: it keeps its place.
  bool halted = false;
};

// A set of category gains that the mix can glide to. A category that it leaves out is at 1.
struct AudioSnapshot {
  std::map<std::string, float, std::less<>> gains;
};

// Ids are those of the recipes under assets/sounds/. An unknown id logs a warning once and plays nothing.
// A category's volume, snapshot gain and mute multiply, and none changes another.
class Audio {
 public:
  // Music replaces the track that is playing.
  static void Play(std::string_view id);
  // Stops every voice of the id.
  static void Stop(std::string_view id, float fadeSeconds = 0);
  static bool IsPlaying(std::string_view id);

  static float CategoryVolume(std::string_view category);
  static void SetCategoryVolume(std::string_view category, float volume);
  static void SetCategoryMuted(std::string_view category, bool muted);
  static void StopCategory(std::string_view category, float fadeSeconds = 0);
  static void PauseCategory(std::string_view category, float fadeSeconds = 0);
  static void ResumeCategory(std::string_view category, float fadeSeconds = 0);
  static void TransitionTo(const AudioSnapshot& snapshot, float seconds);
  // The product of all the category's gains at this moment.
  static float EffectiveGain(std::string_view category);

  static std::vector<AudibleVoice> Voices();

  // Raised with the id at every Play.
  static Event<std::string_view>& OnPlay();
};

}  // namespace engine
