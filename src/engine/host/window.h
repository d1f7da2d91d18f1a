// The desktop window: turns its events into input and application notices, and paces the frames.
#pragma once

#include <string>

#include "engine/base/math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class World;

class Window {
 public:
  // `size` shrinks to fit the desktop. Throws a FatalError when there is no display.
  Window(World& world, const std::string& title, Vec2i size);

  // Runs frames until the window is closed, a signal asks for the end, or the game does. The caller then quits.
  void Run();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void MovePointer(int x, int y) const;
  void FitToDesktop();
  void ReadSize();

  World& world_;
  SDL_Window& window_;
  // Pixels for each of the desktop's units; above 1 on a dense display.
  float pixelRatio_ = 1;
};

}  // namespace engine
