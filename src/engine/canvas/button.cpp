// Buttons and the base of controls.
#include "engine/canvas/button.h"

#include <utility>

#include "engine/base/run_state.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Press events drive the pressed look, and a click reaches `onClick` only if the control accepts
// input. An accepted click leaves its frame and object path in the run state, where
// `ClickedThisFrame` finds them until the frame ends.
struct LastClick {
  std::uint64_t frame = 0;
  std::string path;
};

std::string PathOf(const SceneObject& object) {
  std::string path = object.name;
  for (Ref<SceneObject> parent = object.Parent(); parent; parent = parent->Parent()) path = parent->name + '/' + path;
  return path;
}

}  // namespace

bool Control::AcceptsInput() const { return IsRunning() && interactable_ && CanvasGroup::AllowsInteraction(Owner()); }

void Button::Click() {
  if (!AcceptsInput()) return;
  // Recorded before the handlers run, so that a fault in one can still name its button.
  RunState<LastClick>() = {Time::Frame(), PathOf(Owner())};
  onClick.Raise();
}

std::optional<std::string> Button::ClickedThisFrame() {
  const LastClick& last = RunState<LastClick>();
  return last.path.empty() || last.frame != Time::Frame() ? std::nullopt : std::optional(last.path);
}

void Button::OnPointerDown(const PointerEvent&) { SetPressed(AcceptsInput()); }
void Button::OnPointerUp(const PointerEvent&) { SetPressed(false); }
void Button::OnPointerClick(const PointerEvent&) { Click(); }
void Button::OnDisable() { SetPressed(false); }

void Button::SetPressed(bool pressed) {
  // Raises only on a change, so a release or disabling without a press stays silent.
  if (std::exchange(pressed_, pressed) != pressed) onPressedChanged.Raise(pressed);
}

}  // namespace engine
