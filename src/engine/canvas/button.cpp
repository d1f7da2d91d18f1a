// Buttons and the base of controls.
#include "engine/canvas/button.h"

#include <utility>

#include "engine/canvas/canvas.h"

namespace engine {

bool Control::AcceptsInput() const { return IsRunning() && interactable_ && CanvasGroup::AllowsInteraction(Owner()); }

void Button::Click() {
  if (AcceptsInput()) onClick.Raise();
}

void Button::OnPointerDown(const PointerEvent&) { SetPressed(AcceptsInput()); }
void Button::OnPointerUp(const PointerEvent&) { SetPressed(false); }
void Button::OnPointerClick(const PointerEvent&) { Click(); }
void Button::OnDisable() { SetPressed(false); }

void Button::SetPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) onPressedChanged.Raise(pressed);
}

}  // namespace engine
