// The process's one OpenGL ES 3 context and the surface that it draws to. It outlives every run, and so every GL
// object.
#pragma once

#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace engine {

// Opens a visible, resizable window and makes its context current. Throws a FatalError when there is no display.
SDL_Window& OpenGlWindow(const std::string& title, Vec2i size);

// Makes sure that a context is current. Without a window that is a hidden one, as large as the screen.
void EnsureGlContext();

}  // namespace engine
