// Lets a routine wait for one of the engine's own asynchronous operations.
#pragma once

#include "engine/scene/world.h"
#include "game/prelude.h"

namespace game {

struct ExtensionMethods {
  static Routine GetAwaiter(std::shared_ptr<const SceneLoad> asyncOp) {
    while (!asyncOp->isDone) co_await WaitOneFrame();
  }
};

}  // namespace game
