// A view onto content larger than itself, moved by dragging, flinging or the wheel.
#pragma once

#include "engine/base/event.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/rect_transform.h"

namespace engine {

// Give the object a Mask, and a clear Image so that drags between the items are caught. It moves `content` by its
// `anchoredPosition`, on unscaled time; content smaller than the view rests where its pivot says. A drag across its
// direction goes to a scroll view above it, if there is one.
class ScrollView final : public CanvasElement, public DragHandler, public WheelHandler {
 public:
  enum class Movement { Elastic, Clamped, Unrestricted };

  // A child of the viewport.
  Ref<RectTransform> content;
  // None means the object's own rectangle.
  Ref<RectTransform> viewport;
  bool horizontal = false, vertical = true;
  Movement movement = Movement::Elastic;
  bool inertia = true;
  // Of the content, in canvas units a second.
  Vec2 velocity;
  // Raised in each frame in which the content has moved.
  Event<> onScrolled;

  RectTransform& Viewport() const { return viewport ? *viewport : GetRect(); }
  bool IsDragging() const { return dragging_; }
  void StopMovement() { velocity = {}; }

  // 0 shows the content's bottom end, 1 its top. Setting lays the content out first, and stops it.
  float VerticalNormalisedPosition() const { return NormalisedPosition(1); }
  void SetVerticalNormalisedPosition(float position) { SetNormalisedPosition(1, position); }
  // Brings something in the content as near to the middle of the view as the ends allow.
  void CentreOn(const RectTransform& item);

  bool AcceptsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  // The anchored positions between which the content leaves no gap in the view.
  Rect Limits() const;
  float NormalisedPosition(int axis) const;
  void SetNormalisedPosition(int axis, float position);
  void Coast(int axis, float seconds);

  Vec2 dragStartPointer_, dragStartContent_, lastPosition_;
  bool dragging_ = false;
};

}  // namespace engine
