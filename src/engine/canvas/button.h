// Buttons, and the base that they share with the other controls.
#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/rect_transform.h"

namespace engine {

// A control is hit through the graphics on its object or below it.
class Control : public CanvasElement, public PressHandler {
 public:
  // The control's own switch.
  bool Interactable() const { return interactable_; }
  virtual void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Running, interactable, and below no canvas group that forbids interaction.
  bool AcceptsInput() const;

 private:
  bool interactable_ = true;
};

class Button : public Control {
 public:
  Event<> onClick;
  // True when an accepted press begins and false when it ends, for the pressed look.
  Event<bool> onPressedChanged;

  bool IsPressed() const { return pressed_; }
  // What a tap does: raises `onClick` if the button accepts input.
  virtual void Click();
  // The path of names from the root to the button last clicked in this frame, for a fault to say what ran; none when
  // no button was clicked.
  static std::optional<std::string> ClickedThisFrame();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnDisable() override;

 private:
  void SetPressed(bool pressed);

  bool pressed_ = false;
};

}  // namespace engine
