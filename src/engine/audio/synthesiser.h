// Turns a recipe into samples.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct SoundRecipe;

inline constexpr int kSampleRate = 44100;
// Mono, with 32767 for full scale.
using Samples = std::vector<std::int16_t>;

// Its peak is the recipe's volume. Notes that ring past the end of a loop sound at its start, so it has no seam.
// Safe on any thread.
Samples Synthesise(const SoundRecipe& recipe);

}  // namespace engine
