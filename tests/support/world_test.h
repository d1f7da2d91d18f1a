// The fixture for tests that need objects and frames but not the whole game.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace test {

// Runs on a virtual clock that starts at 2030-01-15 12:00:00. Any fault that the test did not expect fails it.
class WorldTest : public testing::Test {
 protected:
  WorldTest();
  ~WorldTest() override;

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  // Whether some log line holds the text.
  bool Logged(std::string_view text) const;

  std::vector<std::string> log;
  int expectedFaults = 0;
  engine::World world;
};

}  // namespace test
