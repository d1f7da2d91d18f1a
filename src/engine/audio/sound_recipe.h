// What a sound id stands for: notes for the synthesiser's instruments. docs/sound.md describes the files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct Instrument {
  struct Partial {
    float ratio = 1, gain = 1;
    // How many times faster than the note it dies away.
    float damping = 1;
  };

  std::vector<Partial> partials;
  // Noise in a band round the pitch; a higher resonance makes the band narrower.
  float noise = 0, resonance = 1;
  // Seconds. The note falls to a third in `decay`, or holds if that is 0, and fades in `release` once it is let go.
  float attack = 0.002f, decay = 0, release = 0.05f;
  // Times a second, and semitones or the share of the loudness.
  Vec2 vibrato, tremolo;
  // The note starts so many semitones off and settles in so many seconds.
  Vec2 bend{0, 1};
};

struct Note {
  // The library keeps the instrument alive.
  const Instrument* instrument = nullptr;
  float start = 0, length = 0;
  // In semitones; 69 is the A of 440 Hz. The pitch glides by `slide` over the note's length.
  float pitch = 69, slide = 0;
  float gain = 1;
};

struct SoundRecipe {
  std::string category;
  // The file and the key that gave the category, for a game to refuse one that it does not know.
  std::string categoryWhere;
  std::vector<Note> notes;
  // Seconds, with the last note's release; for a loop, one lap.
  float length = 0;
  // The height of its loudest peak.
  float volume = 0.5f;
  // Each play is up to so many semitones higher or lower.
  float pitchVariation = 0;
  bool loop = false;
  // Only one music track plays at a time.
  bool music = false;
  // A further Play takes over the oldest voice.
  int maxVoices = 3;
};

using SoundLibrary = std::map<std::string, SoundRecipe, std::less<>>;
// Every recipe under assets/sounds/, by id. Valid until the run ends.
const SoundLibrary& Sounds();

}  // namespace engine
