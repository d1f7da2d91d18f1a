// The places where battles are fought.
#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

NAMED_ENUM(Areas, Bedroom, Garden, Kitchen, Forest, Beach, Swamp)

// `None` marks campaign levels. The names are part of saved keys.
NAMED_ENUM(ChallengeLevel, None, ForestFrenzy, DesertDisaster, MountainMania)

// The fight and menu environments of one campaign level list, by resource name.
struct LevelPrefabInfo {
  std::string levelName;
  std::string menuName;
  Areas area = Areas::Bedroom;
};

void Read(const Data& data, LevelPrefabInfo& info);

}  // namespace game
