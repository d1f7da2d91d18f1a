// The sprites that the engine itself draws, in one list, so that a game's start can refuse a missing one before the
// first frame needs it.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {

// Names of files in assets/sprites, without ".svg".
inline constexpr std::array kEngineSprites = std::to_array<std::string_view>({"base", "shadow", "square", "tile"});

// Never defined: a constant evaluation that reaches it fails the build.
void SpriteIsNotInEngineSprites();

// A sprite that the engine names: one that is not in kEngineSprites does not build.
consteval std::string_view EngineSprite(std::string_view name) {
  if (std::ranges::find(kEngineSprites, name) == kEngineSprites.end()) SpriteIsNotInEngineSprites();
  return name;
}

}  // namespace engine
