// The desktop window.
#include "engine/host/window.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/host/display_loss.h"
#include "engine/host/speaker.h"
#include "engine/render/gl_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Undrawn frames go on while minimised, slowly, so that services can still answer and reminders still fire.
constexpr int kMinimisedFrameRate = 5;
constexpr Vec2i kSmallestWindow{270, 480};

// A signal handler may do little more than set such a flag. `Run` looks at it once a frame.
volatile std::sig_atomic_t signalled = 0;

// Other keys give nothing here; written text arrives separately through SDL_TEXTINPUT.
std::optional<Key> KeyFor(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
      return Key::Back;
    case SDLK_RETURN:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_F12:
      return Key::F12;
    default:
      return std::nullopt;
  }
}

}  // namespace

Window::Window(World& world, const std::string& title, Vec2i size) : world_(world), window_(OpenGlWindow(title, size)) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { signalled = 1; });
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetWindowMinimumSize(&window_, kSmallestWindow.x, kSmallestWindow.y);
  SDL_GL_SetSwapInterval(1);
  FitToDesktop();
  // Comes after `FitToDesktop`, so that it reads the size that was settled on.
  ReadSize();
}

void Window::FitToDesktop() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(&window_), &desktop) != 0) return;
  Vec2i size;
  SDL_GetWindowSize(&window_, &size.x, &size.y);
  if (size.y <= desktop.h) return;
  const int height = desktop.h * 9 / 10;  // Leaves room for the title bar.
  // Keeps the proportions: 1080 by 1920 on a desktop with 1080 usable becomes 546 by 972.
  // Multiplying before dividing keeps the integer division from losing the ratio.
  SDL_SetWindowSize(&window_, size.x * height / size.y, height);
  SDL_SetWindowPosition(&window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// Must run again whenever the size or the display changes, because pointer positions are scaled by
// the ratio found here. A window 720 units and 1440 pixels high gives a ratio of 2 and 192 dpi.
void Window::ReadSize() {
  Vec2i units, pixels;
  SDL_GetWindowSize(&window_, &units.x, &units.y);
  SDL_GL_GetDrawableSize(&window_, &pixels.x, &pixels.y);
  pixelRatio_ = static_cast<float>(pixels.y) / std::max(units.y, 1);
  Screen::SetSize(pixels);
  Screen::SetDpi(96 * pixelRatio_);
}

void Window::Run() {
  const Action draw = [this] {
    DrawFrame();
    SDL_GL_SwapWindow(&window_);
  };
  Speaker speaker;
  auto lastFrame = SteadyClock::now(), due = lastFrame;
  while (!signalled && !world_.QuitRequested()) {
    DisplayLoss::EndIfLost();
    // Events are handled before the frame runs, so that it already sees their input.
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);

    const auto now = SteadyClock::now();
    // The step is the real time since the last frame began, near zero for the first. While paused
    // the empty action means that nothing is drawn or swapped.
    world_.RunFrame(Seconds(now - std::exchange(lastFrame, now)).count(), world_.IsPaused() ? Action{} : draw);
    speaker.Update(world_.IsPaused());

    const Seconds period(1.0 / (world_.IsPaused() ? kMinimisedFrameRate : world_.targetFrameRate));
    // Counting from the last due time keeps small oversleeps from adding up. After a slow frame,
    // say 50 ms at 60 frames a second, the schedule restarts from now instead of rushing out
    // frames to catch up.
    due = std::max(due + std::chrono::duration_cast<SteadyClock::duration>(period), SteadyClock::now());
    std::this_thread::sleep_until(due);
  }
}

// SDL counts the desktop's units down from the top, while the input wants pixels up from the
// bottom: with a ratio of 2 and a height of 1440, y = 100 becomes 1240.
void Window::MovePointer(int x, int y) const {
  Input::MovePointer({x * pixelRatio_, Screen::Size().y - y * pixelRatio_});
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      world_.RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window.event);
      break;
    case SDL_MOUSEMOTION:
      MovePointer(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      // The pointer moves first, so that the press or release lands where the button event says.
      MovePointer(event.button.x, event.button.y);
      event.button.state == SDL_PRESSED ? Input::PressPointer() : Input::ReleasePointer();
      break;
    case SDL_MOUSEWHEEL:
      Input::TurnWheel(event.wheel.preciseY);
      break;
    case SDL_KEYDOWN:
      // Holding Escape must not back out of one screen after another.
      if (const auto key = KeyFor(event.key.keysym.sym); key && (!event.key.repeat || key == Key::Backspace)) {
        Input::PressKey(*key);
      }
      break;
    case SDL_TEXTINPUT:
      Input::Type(event.text.text);
      break;
  }
}

void Window::HandleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    // Another display may have a different pixel ratio even if the window's size stays the same.
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      ReadSize();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // Ends a pause even if no restore event came. Losing the focus, by contrast, does not pause.
      world_.SetPaused(false);
      world_.SetFocused(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      world_.SetFocused(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      world_.SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      world_.SetPaused(false);
      break;
  }
}

}  // namespace engine
