// Ends the process soundly when its display goes away under it, as at a logout or when the X server dies.
#pragma once

#include <functional>

namespace engine {

// Left to itself Xlib would exit from within whatever call found the connection gone, and the exit handlers would
// then wait on the dead connection for good. While this lives, `lastWords` runs instead on the thread that runs the
// frames, and the process then ends with status 1; should it take more than a second, the process ends without it.
// `lastWords` must not use the display, and must say why the game stops.
class DisplayLoss {
 public:
  explicit DisplayLoss(std::function<void()> lastWords);
  DisplayLoss(const DisplayLoss&) = delete;
  DisplayLoss& operator=(const DisplayLoss&) = delete;
  ~DisplayLoss();

  // Called by whoever runs the frames, for a loss that another thread found.
  static void EndIfLost();
};

}  // namespace engine
