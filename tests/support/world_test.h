// The fixture for tests that need objects and frames but not the whole game.
#pragma once

#include "engine/scene/world.h"
#include "support/logged_test.h"

namespace test {

// Runs on a virtual clock that starts at 2030-01-15 12:00:00.
class WorldTest : public LoggedTest {
 protected:
  WorldTest();

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);

  engine::World world;
};

}  // namespace test
