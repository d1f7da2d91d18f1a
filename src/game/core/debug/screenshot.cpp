// Writes pictures of the screen into the profile.
#include "game/core/debug/screenshot.h"

#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"
#include "platform/device.h"
#include "platform/services.h"

namespace game {

// Takes the picture at a multiple of the screen size and saves it under a name made from the
// current time.
void Screenshot::CaptureScreenshot() const {
  std::string stamp = ReplaceAll(FormatDateTime(Clock::Now()), " ", "_");
  // Colons are not allowed in Windows file names.
  std::erase_if(stamp, [](char c) { return c == '-' || c == ':'; });
  const auto path = platform::Service<platform::Device>().dataFolder / ("Screenshot_" + stamp + ".png");
  Log::Info("Screenshot saving to: {}", path.string());

  const Vec2i size = Screen::Size();
  // A multiplier below 1 counts as 1, while 2 turns 800 by 600 into 1600 by 1200.
  Screen::SetSize(size * std::max(sizeMultiplier, 1));
  const Bitmap picture = CaptureFrame();
  // Restored before saving, so a failed write cannot leave the screen enlarged.
  Screen::SetSize(size);
  if (!picture.SavePng(path)) Log::Error("Cannot write {}", path.string());
}

}  // namespace game
