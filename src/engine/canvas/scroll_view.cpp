// Dragging, flinging and springing back.
#include "engine/canvas/scroll_view.h"

#include <utility>

#include "engine/canvas/layout_group.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// A fling loses speed at this rate a second: higher stops sooner.
constexpr float kFriction = 2.5f;
// Higher snaps back from beyond an end more sharply.
constexpr float kSpringRate = 16;
// How quickly the fling speed follows the finger: higher is more direct but jitters.
constexpr float kVelocityTracking = 20;
// A fling stops below this speed; a spring must also be this close to its end.
constexpr float kRestSpeed = 5, kRestDistance = 0.5f;
constexpr float kWheelStep = 160;

// Pulling beyond an end moves the content ever less, and never by a whole view.
float Resist(float excess, float view) {
  // Half the excess, flattened towards the size of the view: 200 beyond the end of a view of 400
  // gives 100 * 400 / 500 = 80. The sign is kept, so both ends behave alike.
  const float pull = excess / 2;
  return view > 0 ? pull * view / (view + std::abs(pull)) : 0;
}

}  // namespace

Rect ScrollView::Limits() const {
  const Rect view = Viewport().LocalRect(), area = content->LocalRect();
  // Where the content's pivot would lie with an anchored position of zero.
  const Vec2 origin = content->PositionInParent() - content->anchoredPosition;
  const Vec2 shortfall = glm::max(view.Size() - area.Size(), 0.f);
  // At `highest` the content's left or bottom edge meets the view's. A view from -200 to 200 with
  // content 1000 high, hung by its top from the view's top, gives 600 for the bottom and 600 - 600
  // = 0 for the top. Content that fits gets equal limits, shifted by its pivot's share of the
  // spare room.
  const Vec2 highest = view.min - area.min - origin + shortfall * content->pivot;
  return {highest - glm::max(area.Size() - view.Size(), 0.f), highest};
}

float ScrollView::NormalisedPosition(int axis) const {
  const Rect limits = Limits();
  const float range = limits.Size()[axis];
  // Content that fits counts as scrolled to its start: the left, or the top.
  if (range <= 0) return axis == 0 ? 0 : 1;
  // Counted down from the highest position, which shows the bottom or the left: with limits of 0
  // and 600, a position of 150 gives 0.75. An elastic pull can take it outside 0 to 1.
  return (limits.max[axis] - content->anchoredPosition[axis]) / range;
}

void ScrollView::SetNormalisedPosition(int axis, float position) {
  // The limits depend on the content's size, so items added in this frame must be laid out before
  // they are read.
  UpdateLayout(Owner());
  const Rect limits = Limits();
  content->anchoredPosition[axis] = Lerp(limits.max[axis], limits.min[axis], std::isnan(position) ? 1 : position);
  velocity[axis] = 0;
}

void ScrollView::CentreOn(const RectTransform& item) {
  UpdateLayout(Owner());
  // Summed without transforms, because a screen that is scaling in may have no size yet.
  Vec2 centre = item.LocalRect().Centre();
  // Each step carries the centre into the next parent's space, ending in the viewport's, where it
  // can be compared with the view's centre.
  for (const RectTransform* step = &item; step && step != &Viewport(); step = step->ParentRect()) {
    centre += step->PositionInParent();
  }
  const Rect limits = Limits();
  const Vec2 goal = content->anchoredPosition + Viewport().LocalRect().Centre() - centre;
  for (int axis : {0, 1}) {
    if (Scrolls(axis)) content->anchoredPosition[axis] = glm::clamp(goal, limits.min, limits.max)[axis];
  }
  StopMovement();
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
  if (!content) return false;
  const Vec2 travel = glm::abs(event.position - event.pressPosition);
  // An exact diagonal counts as vertical.
  const int axis = travel.x > travel.y ? 0 : 1;
  if (Scrolls(axis)) return true;
  const auto parent = Owner().Parent();
  const auto outer = parent ? parent->GetInParents<ScrollView>() : nullptr;
  // Gives the drag up only when the nearest scroll view above can move that way; otherwise it
  // takes it, even across its own direction.
  return !outer || !outer->Scrolls(axis);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  // Starts from before this event's delta, so that the first OnDrag includes that movement.
  dragStartPointer_ = Viewport().ToLocal(event.position - event.delta);
  dragStartContent_ = lastPosition_ = content->anchoredPosition;
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const Rect limits = Limits();
  // Measured from the start of the drag, not from the last event, so resistance does not build up
  // and a returning finger brings the content back with it.
  const Vec2 wanted = dragStartContent_ + Viewport().ToLocal(event.position) - dragStartPointer_;
  const Vec2 inside = movement == Movement::Unrestricted ? wanted : glm::clamp(wanted, limits.min, limits.max);
  for (int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    const float give = movement == Movement::Elastic ? Resist(wanted[axis] - inside[axis], Viewport().Size()[axis]) : 0;
    content->anchoredPosition[axis] = inside[axis] + give;
  }
}

// The velocity tracked in LateUpdate is left alone and becomes the fling.
void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(float notches) {
  if (!content || dragging_ || (!horizontal && !vertical)) return;
  const int axis = vertical ? 1 : 0;
  const Rect limits = Limits();
  float& position = content->anchoredPosition[axis];
  position += (vertical ? -notches : notches) * kWheelStep;
  // The wheel stops dead at the ends even when movement is elastic.
  if (movement != Movement::Unrestricted) position = std::clamp(position, limits.min[axis], limits.max[axis]);
  StopMovement();
}

void ScrollView::Coast(int axis, float seconds) {
  const Rect limits = Limits();
  float& position = content->anchoredPosition[axis];
  float& speed = velocity[axis];
  const auto nearestInside = [&] { return std::clamp(position, limits.min[axis], limits.max[axis]); };

  if (const float end = nearestInside(); movement == Movement::Elastic && position != end) {
    // A critically damped spring, solved exactly so that a long frame cannot upset it.
    const float decay = std::exp(-kSpringRate * seconds);
    // `drift` is the speed term of the solution multiplied by the time. At rest 10 beyond the end,
    // after 1/16 second, it is 160 / 16 = 10, and the distance becomes (10 + 10) * 0.368, about
    // 7.4.
    const float drift = (speed + kSpringRate * (position - end)) * seconds;
    position = end + (position - end + drift) * decay;
    speed = (speed - kSpringRate * drift) * decay;
    // The decay alone never quite arrives. Both tests are needed, since a fast spring may merely
    // be passing through the end.
    if (std::abs(position - end) < kRestDistance && std::abs(speed) < kRestSpeed) {
      position = end;
      speed = 0;
    }
    return;
  }

  speed = inertia && std::abs(speed) >= kRestSpeed ? speed * std::exp(-kFriction * seconds) : 0;
  position += speed * seconds;
  // Elastic content may run past the end here; the spring takes over in the next frame.
  if (movement == Movement::Clamped && position != nearestInside()) {
    position = nearestInside();
    speed = 0;
  }
}

void ScrollView::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;
  if (dragging_) {
    const Vec2 measured = (content->anchoredPosition - lastPosition_) / seconds;
    velocity = inertia ? Lerp(velocity, measured, kVelocityTracking * seconds) : Vec2{};
  } else {
    for (int axis : {0, 1}) {
      if (Scrolls(axis)) Coast(axis, seconds);
    }
  }
  // Compares with the last frame's position, so moves by drag, wheel or direct setting raise the
  // event too, once a frame.
  if (std::exchange(lastPosition_, content->anchoredPosition) != content->anchoredPosition) onScrolled.Raise();
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

}  // namespace engine
