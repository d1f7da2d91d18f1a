// The game's two scenes.
#include "game/scenes/scenes.h"

#include "engine/scene/world.h"

namespace game {

void RegisterScenes() {
  World& world = World::Current();
  world.RegisterScene("Loading", BuildLoadingScene);
  world.RegisterScene("Game", BuildMainScene);
  world.LoadScene(0);
}

}  // namespace game
