// The places where battles are fought.
#include "game/progression/levels/areas.h"

#include "engine/base/data.h"

namespace game {

void Read(const Data& data, LevelPrefabInfo& info) {
  data.Required("levelName", info.levelName);
  data.Required("menuName", info.menuName);
  data.Required("area", info.area);
}

}  // namespace game
