// The fixture for tests that need objects and frames but not the whole game.
#include "support/world_test.h"

#include "engine/base/clock.h"
#include "engine/base/numbers.h"

namespace test {

using namespace engine;

WorldTest::WorldTest() {
  Clock::SetVirtual(*MakeDateTime(2030, 1, 15, 12));
  Log::AddSink(LogSink());
}

void WorldTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    Clock::Advance(1.0 / 60);
    world.RunFrame(1.0 / 60);
  }
}

void WorldTest::RunSeconds(double seconds) { RunFrames(RoundToInt(seconds * 60)); }

}  // namespace test
