// What the player does this frame.
#include "engine/scene/input.h"

#include <deque>
#include <utility>

#include "engine/base/run_state.h"

namespace engine {
namespace {

// Gathers what the host reports between frames and turns it into one steady state per frame.
// Changes of the button queue up as edges, while wheel, keys and text pile up in gathering;
// BeginFrame moves them into the shown values that the getters read. It therefore has to run
// before anything in the frame asks for input.
struct PointerSample {
  Vec2 position;
  bool held = false;
};

struct Impulses {
  float wheel = 0;
  unsigned keys = 0;
  std::string text;
};

struct InputState {
  PointerSample latest, shown;
  // Presses and releases not yet shown; a frame shows one.
  std::deque<PointerSample> edges;
  std::optional<Touch> touch;
  Impulses gathering, current;
};

struct ScreenState {
  Vec2i size{540, 960};
  float dpi = 96;
};

InputState& State() { return RunState<InputState>(); }

void SetHeld(bool held) {
  InputState& state = State();
  // Only a change makes an edge, so a repeated press is dropped. The edge keeps the position of
  // that moment, which later moves leave alone.
  if (std::exchange(state.latest.held, held) != held) state.edges.push_back(state.latest);
}

}  // namespace

std::optional<Touch> Input::CurrentTouch() { return State().touch; }
Vec2 Input::PointerPosition() { return State().shown.position; }
bool Input::PointerHeld() { return State().shown.held; }
float Input::Wheel() { return State().current.wheel; }
// The shift binds before the &: for Backspace, number 2, it brings bit 2 down to bit 0.
bool Input::KeyDown(Key key) { return State().current.keys >> static_cast<int>(key) & 1; }
void Input::ConsumeKey(Key key) { State().current.keys &= ~(1u << static_cast<int>(key)); }
const std::string& Input::TypedText() { return State().current.text; }

void Input::MovePointer(Vec2 position) { State().latest.position = position; }
void Input::PressPointer() { SetHeld(true); }
void Input::ReleasePointer() { SetHeld(false); }
void Input::TurnWheel(float notches) { State().gathering.wheel += notches; }
void Input::PressKey(Key key) { State().gathering.keys |= 1u << static_cast<int>(key); }
void Input::Type(const std::string& text) { State().gathering.text += text; }

void Input::BeginFrame() {
  InputState& state = State();
  state.current = std::exchange(state.gathering, {});

  // A press and a release between two frames queue two edges. This frame shows the first and the
  // next frame the second, so the touch still begins and then ends. The latest position shows only
  // when no edge is waiting.
  const PointerSample before = std::exchange(state.shown, state.edges.empty() ? state.latest : state.edges.front());
  if (!state.edges.empty()) state.edges.pop_front();

  const Vec2 position = state.shown.position, delta = position - before.position;
  if (!before.held) {
    state.touch = state.shown.held ? std::optional(Touch{TouchPhase::Began, position}) : std::nullopt;
  } else if (!state.shown.held) {
    state.touch = Touch{TouchPhase::Ended, position, delta};
  } else {
    state.touch = Touch{delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved, position, delta};
  }
}

Vec2i Screen::Size() { return RunState<ScreenState>().size; }
// At least 1 each way, so that width divided by height stays finite.
void Screen::SetSize(Vec2i size) { RunState<ScreenState>().size = glm::max(size, 1); }
float Screen::Dpi() { return RunState<ScreenState>().dpi; }
void Screen::SetDpi(float dpi) { RunState<ScreenState>().dpi = dpi; }

}  // namespace engine
