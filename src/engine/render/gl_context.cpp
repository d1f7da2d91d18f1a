// The process's one OpenGL ES 3 context.
#include "engine/render/gl_context.h"

#include <SDL.h>
#include <malloc.h>

#include <cstdlib>
#include <memory>

#include "engine/base/log.h"
#include "engine/scene/input.h"

namespace engine {
namespace {

using WindowOwner = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

struct Surface {
  WindowOwner window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  Vec2i size;
  bool visible = false;
};

// Never destroyed: at exit SDL would wait for good on a display that has gone away.
Surface& TheSurface() {
  static Surface& surface = *new Surface;
  return surface;
}

[[noreturn]] void Fail(std::string_view what) { throw FatalError(fmt::format("{}: {}", what, SDL_GetError())); }

// Rasterisers and the software driver take and free pictures of megabytes all the time. By default each goes back to
// the system, and getting its pages again costs more than painting it.
void KeepFreedPictures() {
  constexpr int kKeptBytes = 30'000'000;
  mallopt(M_MMAP_THRESHOLD, kKeptBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptBytes);
}

void Open(const std::string& title, Vec2i size, Uint32 flags) {
  KeepFreedPictures();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open the display");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Scenes are drawn into targets of their own.

  WindowOwner window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      SDL_WINDOW_OPENGL | flags),
                     SDL_DestroyWindow);
  if (!window) Fail("Cannot open a window");
  Surface& surface = TheSurface();
  if (!surface.context) {
    SDL_GL_LoadLibrary(nullptr);  // Keeps the driver loaded to the end; unloaded, its caches would read as leaks.
    surface.context.reset(SDL_GL_CreateContext(window.get()));
  }
  if (!surface.context || SDL_GL_MakeCurrent(window.get(), surface.context.get()) != 0) Fail("Cannot use OpenGL ES 3");
  surface.window = std::move(window);
  surface.size = size;
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

}  // namespace

SDL_Window& OpenGlWindow(const std::string& title, Vec2i size) {
  // Left to itself SDL would fall back to drawing offscreen, and the game would run unseen.
  if (!IsSet("SDL_VIDEODRIVER")) {
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
      throw FatalError("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  }
  Open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  TheSurface().visible = true;
  return *TheSurface().window;
}

void EnsureGlContext() {
  const Surface& surface = TheSurface();
  if (surface.visible || (surface.window && surface.size == Screen::Size())) return;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  Open("", Screen::Size(), SDL_WINDOW_HIDDEN);
}

}  // namespace engine
