// The game's two scenes.
#include "game/scenes/scenes.h"

#include "engine/scene/world.h"
#include "game/screens/sheets/sheet_host.h"

namespace game {

// Registers Loading before Game, since that order gives the build indices and LoadScene(0) asks
// for the first.
void RegisterScenes() {
  ProvideSheets();
  World& world = World::Current();
  world.RegisterScene("Loading", BuildLoadingScene);
  world.RegisterScene("Game", BuildMainScene);
  world.LoadScene(0);
}

}  // namespace game
