// Pointer events on the canvas: the interfaces that a component implements to hear them, and what lies under a point.
// Events are sent at the start of the frame, to running components only. Positions are pixels from the bottom left.
#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {

class Graphic;
class SceneObject;

struct PointerEvent {
  Vec2 position;
  // Since the last frame.
  Vec2 delta;
  Vec2 pressPosition;
};

// A press goes to the nearest object, from the graphic that was hit upwards, that has such a handler, and there to all
// of them. Drags and the wheel find their objects in the same way.
class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // On release, or as soon as another object takes the press as a drag.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // After OnPointerUp, when released over the object that was pressed.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

// Reaches the object that was hit and all its ancestors, also during a drag. Like a finger, the pointer is over things
// only while it is down; it leaves them on the frame after its release, so that a drop still finds its target.
class HoverHandler {
 public:
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // When any handler of an object declines, the drag is offered to the objects above it.
  virtual bool AcceptsDrag(const PointerEvent& /*event*/) const { return true; }
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual void OnWheel(float notches) = 0;
};

class Pointer {
 public:
  // The topmost graphic that catches the pointer there.
  static Ref<Graphic> GraphicAt(Vec2 screenPoint);
  static bool IsOverInterface(Vec2 screenPoint);
  // The object whose press handlers a tap there would reach. A Button on it may still not be interactable.
  static Ref<SceneObject> ClickTargetAt(Vec2 screenPoint);
  // Ends the current drag for its object, and begins it on the next one above that accepts it, such as a scroll view.
  static void ForwardDragToParent();
};

}  // namespace engine
