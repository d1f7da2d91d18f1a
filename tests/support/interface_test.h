// The fixture for tests of the interface framework: a canvas, the real text table and an empty preference store.
#pragma once

#include "game/ui/localisation/loc_manager.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "support/canvas_test.h"

namespace test {

class InterfaceTest : public CanvasTest {
 protected:
  // Long enough for any one transition or press.
  void Settle() { RunSeconds(0.6); }
  void PressBack() {
    engine::Input::PressKey(engine::Key::Back);
    RunFrames();
  }

  platform::Preferences& preferences = platform::Provide<platform::Preferences>();
  platform::Device& device = platform::Provide<platform::Device>();
  game::LocManager& loc = root.Add<game::LocManager>();
};

}  // namespace test
