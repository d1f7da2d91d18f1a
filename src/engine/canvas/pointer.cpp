// Hit-testing, and the sending of pointer events.
#include "engine/canvas/pointer.h"

#include <utility>

#include "engine/base/run_state.h"
#include "engine/base/sequences.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/canvas_walk.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer_dispatcher.h"
#include "engine/scene/input.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// In canvas units. Larger forgives an unsteady tap; smaller makes lists follow sooner.
constexpr float kDragThreshold = 20;

// Gives references in a list of its own, so a handler that adds or removes components does not
// disturb the loop in Send. No object gives an empty list, which lets callers send to an empty
// reference without a test.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Ref<SceneObject>& object) {
  std::vector<Ref<Component>> handlers;
  if (!object) return handlers;
  for (const auto& component : object->Components()) {
    if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) handlers.emplace_back(*component);
  }
  return handlers;
}

// The search starts with the object itself and ends empty when nothing up to the root has such a
// handler that is running.
template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
  while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
  return object;
}

// The handlers are those that were running when the event arrived: a button that closes its own screen must not
// silence the sound trigger beside it.
template <class Handler, class Parameter, class Argument>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(Parameter), Argument argument) {
  for (const auto& component : HandlersOn<Handler>(object)) {
    component->Guarded([&] { (dynamic_cast<Handler&>(*component).*method)(argument); });
  }
}

Ref<SceneObject> ObjectAt(Vec2 screenPoint) {
  const auto graphic = Pointer::GraphicAt(screenPoint);
  return graphic ? Ref(graphic->Owner()) : nullptr;
}

bool Catches(const CanvasNode& node, const Graphic& graphic, Vec2 screenPoint) {
  if (!graphic.raycastTarget || !graphic.IsEnabled()) return false;
  const Rect area = node.rect.Outset(graphic.hitMargin);
  // The margin is in the graphic's own units. For a turned graphic the upright box on the screen
  // is larger than the graphic, so the point is also taken back into local space and tested there.
  return node.toScreen.Enclose(area).Contains(screenPoint) && area.Contains(node.toScreen.Inverse()(screenPoint));
}

}  // namespace

Ref<Graphic> Pointer::GraphicAt(Vec2 screenPoint) {
  Ref<Graphic> topmost;
  VisitShownNodes([&](const CanvasNode& node) {
    if (node.blocksRaycasts && node.raycasterOn && node.clip.Contains(screenPoint)) {
      for (const auto& graphic : node.transform->GetParts().graphics) {
        // Later catches replace earlier ones, so the answer relies on the walk visiting what is
        // drawn on top last.
        if (Catches(node, *graphic, screenPoint)) topmost = graphic;
      }
    }
    return node.blocksRaycasts;
  });
  return topmost;
}

bool Pointer::IsOverInterface(Vec2 screenPoint) { return static_cast<bool>(GraphicAt(screenPoint)); }

Ref<SceneObject> Pointer::ClickTargetAt(Vec2 screenPoint) { return NearestWith<PressHandler>(ObjectAt(screenPoint)); }

void Pointer::ForwardDragToParent() { RunState<CanvasSystem>().Dispatcher().ForwardDragToParent(); }

void PointerDispatcher::Dispatch() {
  if (const float notches = Input::Wheel(); notches != 0) {
    Send(NearestWith<WheelHandler>(ObjectAt(Input::PointerPosition())), &WheelHandler::OnWheel, notches);
  }

  const auto touch = Input::CurrentTouch();
  // A touch may begin on the very frame after another's release. Clearing here first makes the old
  // objects hear their exit even when the new touch hits them again.
  if (!touch || touch->phase == TouchPhase::Began) Hover(nullptr);
  if (!touch) return;

  event_.position = touch->position;
  event_.delta = touch->delta;
  if (touch->phase == TouchPhase::Began) event_.pressPosition = touch->position;
  // Found once, before the touch's handlers run, so hover, press and release in this frame agree
  // on it even if a handler changes the screen.
  const auto hit = ObjectAt(touch->position);
  Hover(hit);
  if (touch->phase == TouchPhase::Began) Press(hit);
  // Stands between press and release so that a touch which moves and ends in one frame still drags
  // before it is let go.
  if (touch->delta != Vec2{}) Move();
  if (touch->phase == TouchPhase::Ended) Release(hit);
}

void PointerDispatcher::Hover(const Ref<SceneObject>& hit) {
  std::vector<Ref<SceneObject>> chain;
  for (auto object = hit; object; object = object->Parent()) chain.push_back(object);
  // Only the differences are sent, exits first. Going from one button to another on the same
  // panel, the first hears an exit and the second an enter, while the panel hears nothing.
  const auto before = std::exchange(hovered_, chain);
  for (const auto& object : before) {
    if (!ArrayContains(chain, object)) Send(object, &HoverHandler::OnPointerExit, event_);
  }
  for (const auto& object : chain) {
    if (!ArrayContains(before, object)) Send(object, &HoverHandler::OnPointerEnter, event_);
  }
}

void PointerDispatcher::Press(const Ref<SceneObject>& hit) {
  // Keeps the object that was hit rather than the one that takes the press, since a drag handler
  // may sit below the press handler.
  dragCandidate_ = hit;
  pressed_ = NearestWith<PressHandler>(hit);
  Send(pressed_, &PressHandler::OnPointerDown, event_);
}

void PointerDispatcher::Move() {
  // Measured from where the press began, not from the last frame, so slow drags count too. At a
  // pixel scale of 2 the threshold is 40 pixels. Emptying the candidate makes this happen once for
  // each press.
  if (dragCandidate_ && glm::distance(event_.position, event_.pressPosition) > kDragThreshold * Canvas::PixelScale()) {
    BeginDrag(std::exchange(dragCandidate_, nullptr));
  }
  Send(dragged_, &DragHandler::OnDrag, event_);
}

void PointerDispatcher::BeginDrag(Ref<SceneObject> from) {
  const auto accepts = [this](const Ref<Component>& handler) {
    return dynamic_cast<DragHandler&>(*handler).AcceptsDrag(event_);
  };
  dragged_ = NearestWith<DragHandler>(from);
  while (dragged_ && !std::ranges::all_of(HandlersOn<DragHandler>(dragged_), accepts)) {
    dragged_ = NearestWith<DragHandler>(dragged_->Parent());
  }
  // Taking the press away here also means that Release sends no click. When the same object takes
  // both, it keeps its press and can still be clicked after the drag.
  if (dragged_ && dragged_ != pressed_) Send(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, event_);
  Send(dragged_, &DragHandler::OnBeginDrag, event_);
}

void PointerDispatcher::ForwardDragToParent() {
  // Emptied before OnEndDrag is sent, so a handler that forwards again from there finds no drag
  // and nothing is ended twice.
  const auto former = std::exchange(dragged_, nullptr);
  if (!former) return;
  Send(former, &DragHandler::OnEndDrag, event_);
  BeginDrag(former->Parent());
}

void PointerDispatcher::Release(const Ref<SceneObject>& hit) {
  dragCandidate_ = nullptr;
  const auto pressed = std::exchange(pressed_, nullptr);
  Send(pressed, &PressHandler::OnPointerUp, event_);
  // Compares the objects that take presses, not the graphics: pressing a button's label and
  // releasing on its icon is still a click.
  if (pressed == NearestWith<PressHandler>(hit)) Send(pressed, &PressHandler::OnPointerClick, event_);
  Send(std::exchange(dragged_, nullptr), &DragHandler::OnEndDrag, event_);
}

}  // namespace engine
