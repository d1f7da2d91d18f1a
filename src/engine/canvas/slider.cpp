// A bar that shows or sets a value.
#include "engine/canvas/slider.h"

#include "engine/canvas/image.h"

namespace engine {

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  if (wholeNumbers) value = std::nearbyint(value);
  // In this order a not-a-number, from a progress of 0 / 0, becomes the minimum.
  value_ = std::max(minValue, std::min(value, maxValue));
  Show();
}

bool Slider::AcceptsDrag(const PointerEvent&) const { return handle && AcceptsInput(); }

void Slider::OnDrag(const PointerEvent& event) {
  if (!AcceptsDrag(event)) return;
  const RectTransform& track = *handle->ParentRect();
  const Rect area = track.LocalRect();
  SetValue(Lerp(minValue, maxValue, InverseLerp(area.min.x, area.max.x, track.ToLocal(event.position).x)));
}

void Slider::Show() {
  const float fraction = NormalisedValue();
  if (fillRect) fillRect->anchorMax.x = fraction;
  if (fillImage) fillImage->fillAmount = fraction;
  if (handle) handle->anchorMin.x = handle->anchorMax.x = fraction;
}

}  // namespace engine
