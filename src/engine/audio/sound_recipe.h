// What a sound id stands for.
#pragma once

#include <map>
#include <string>

namespace engine {

class Data;

struct SoundRecipe {
  std::string category;
  float length = 0;
  bool loop = false;
  // Only one music track plays at a time.
  bool music = false;
  // A further Play takes over the oldest voice.
  int maxVoices = 3;
};

void Read(const Data& data, SoundRecipe& recipe);

using SoundLibrary = std::map<std::string, SoundRecipe, std::less<>>;
// Every recipe under assets/sounds/, by id.
const SoundLibrary& Sounds();

}  // namespace engine
