// Reads the sound recipes.
#include "engine/audio/sound_recipe.h"

#include "engine/base/assets.h"

namespace engine {
namespace {

struct LoadedSounds {
  SoundLibrary library;

  LoadedSounds() {
    for (const std::string& path : Assets::List("sounds")) {
      for (const auto& [id, recipe] : Assets::ReadData(path).Members()) {
        recipe.Check(library.emplace(id, recipe.As<SoundRecipe>()).second, "another file has this id too");
      }
    }
  }
};

}  // namespace

void Read(const Data& data, SoundRecipe& recipe) {
  data.Required("category", recipe.category);
  data.Required("length", recipe.length);
  data.Optional("loop", recipe.loop);
  data.Optional("music", recipe.music);
  data.Optional("maxVoices", recipe.maxVoices);
  data.Check(recipe.length > 0 && recipe.maxVoices > 0, "the length and the number of voices must be positive");
}

const SoundLibrary& Sounds() { return RunState<LoadedSounds>().library; }

}  // namespace engine
